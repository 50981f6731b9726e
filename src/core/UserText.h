#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The texts core and the file formats show the user, in the user's language. The program installs a
// translator; until one is, and in the headless runner and the tests, every text stays the English source.
// The extraction of texts knows UserText as the program's translate(context, source): call it with two
// string literals so that the translators see the text.
using TextTranslator = std::function<std::string(const char *context, const char *source)>;

// Installs translator for the whole process; an empty one brings the English texts back.
void InstallTextTranslator(TextTranslator translator);

// source in the user's language. context groups the texts of one subject for the translators.
std::string UserText(const char *context, const char *source);

// Marks source for the translators where it is only kept (a table of constants); UserText with the same
// context translates it where it is shown. The extraction knows it as QT_TRANSLATE_NOOP.
constexpr const char *UserTextMark(const char * /*context*/, const char *source) { return source; }

// text with its markers %1 ... %9 replaced by the arguments in order, so that a translation may reorder
// them; a marker without an argument stays as it is.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
