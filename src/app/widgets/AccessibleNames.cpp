#include "app/widgets/AccessibleNames.h"

#include <QLabel>

void NameByLabel(QLabel &label, QWidget &control, const QString &context)
{
    QString text = label.text().simplified();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    label.setBuddy(&control);
    control.setAccessibleName(context.isEmpty() ? text : context + QLatin1Char(' ') + text);
}
