#include "core/UserText.h"

#include <utility>

namespace {

TextTranslator &installed()
{
    static TextTranslator translator;
    return translator;
}

} // namespace

void InstallTextTranslator(TextTranslator translator) { installed() = std::move(translator); }

std::string UserText(const char *context, const char *source)
{
    const TextTranslator &translator = installed();
    return translator ? translator(context, source) : std::string(source);
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool marker = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t index = marker ? std::size_t(text[i + 1] - '1') : 0;
        if (marker && index < arguments.size()) {
            result += arguments.begin()[index];
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
