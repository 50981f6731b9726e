#include "app/activities/PageInLanguage.h"

#include "app/language/Languages.h"

#include <QFileInfo>

QString PageInLanguage(const QString &page, const QString &language)
{
    const int suffix = page.lastIndexOf(QLatin1Char('.'));
    const int name = page.lastIndexOf(QLatin1Char('/')) + 1;
    if (language.isEmpty() || language == QLatin1String(EnglishTag) || suffix <= name)
        return page;
    const QString translated = page.left(suffix) + QLatin1Char('.') + language + page.mid(suffix);
    return QFileInfo(translated).isFile() ? translated : page;
}
