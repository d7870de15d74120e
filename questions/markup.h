#pragma once
#include <string>
#include <string_view>
#include <vector>

/// Question markup: the rich-text format of the question and answer memo fields.
///
/// Paragraphs are separated by '\n' ("\r\n" is accepted). A paragraph may start with one of
/// "[Zentriert] ", "[Rechtsbündig] ", "[Blocksatz] ", "[Einfacher Rahmen] ",
/// "[Doppelter Rahmen] " (default left-aligned). Inside it, "{Style:text}" sets a text style
/// (Variable, Variable2, Hochgestellt, Tiefgestellt, Überschrift, Gliederung); other text is
/// normal text; "{{" and "}}" are literal braces. Works on UTF-8.
namespace quarnel {

enum class TextStyle { Normal, Heading, Outline, Superscript, Subscript, Variable, Variable2 };
enum class ParagraphStyle { Left, Centre, Right, Justify, SingleFrame, DoubleFrame };

struct MarkupSpan {
    TextStyle style = TextStyle::Normal;
    std::string text;
};

struct MarkupParagraph {
    ParagraphStyle style = ParagraphStyle::Left;
    std::vector<MarkupSpan> spans;
};

/// Parses markup; on a fault returns false and describes it in German in *error (if given).
bool parseMarkup(std::string_view text, std::vector<MarkupParagraph>& out, std::string* error = nullptr);
bool markupIsValid(std::string_view text, std::string* error = nullptr);

/// The text without markup, paragraphs joined by '\n' (for printing lists and dumps).
std::string markupPlainText(std::string_view text);

} // namespace quarnel
