#include "app/widgets/Pictures.h"

#include "render/ProgramData.h"

#include <QFileInfo>

QPixmap ProgramPicture(const QString &name)
{
    const QString path = ProgramData::path(QStringLiteral("Images/") + name + QStringLiteral(".png"));
    if (!QFileInfo(path).isFile())
        return {};
    return QPixmap(path);
}

QIcon ProgramIcon(const QString &name)
{
    const QPixmap picture = ProgramPicture(name);
    return picture.isNull() ? QIcon() : QIcon(picture);
}
