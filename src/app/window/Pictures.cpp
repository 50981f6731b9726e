#include "app/window/Pictures.h"

#include <QCoreApplication>
#include <QFileInfo>

QPixmap ProgramPicture(const QString &name)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Images/") + name + QStringLiteral(".png");
    if (!QFileInfo(path).isFile())
        return {};
    return QPixmap(path);
}

QIcon ProgramIcon(const QString &name)
{
    const QPixmap picture = ProgramPicture(name);
    return picture.isNull() ? QIcon() : QIcon(picture);
}
