#pragma once

#include <QString>

// Pages in the user's language: a translated page lies beside its English page as NAME.LANG.html
// ("EarthMoon.de.html", "Hint1.pt_BR.html", "Help.fr.html") and links to the others by their English names,
// so every page opened or followed goes through here.

// The translation of page in language when it exists beside it, otherwise page itself (English, or a page
// not yet translated). The folder part of page is kept as it is.
QString PageInLanguage(const QString &page, const QString &language);
