/*
 * Expands a format string in one left-to-right pass: literal text goes straight to the output,
 * while a placeholder is parsed into an index, a width and a slice of format text. The chosen
 * argument then renders itself into a scratch string, because its length must be known before
 * padding can go in front of it. Numbers pass on to NumericFormat with the culture. A failure at
 * any step returns at once and leaves in the output what earlier steps appended.
 */
#include "Framework/Utility/CompositeFormat.h"

#include "Framework/Utility/NumericFormat.h"
#include "Framework/Utility/TextUnits.h"

namespace {

// Bounds that keep a hostile format from asking for unbounded work or memory.
constexpr std::size_t kIndexLimit = 1'000'000;
constexpr std::size_t kWidthLimit = 1'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool FormatArg::appendTo(std::string& out, std::string_view format, const FormatCulture& culture) const {
    switch (kind_) {
    case Kind::None:
        return true;
    case Kind::Bool:
        out += signed_ != 0 ? "True" : "False";
        return true;
    case Kind::Signed:
        // The value was widened to 64 bits on construction, so bits_ carries the original width
        // along: 8 for an int8_t.
        return NumericFormat::appendSigned(out, signed_, bits_, format, culture);
    case Kind::Unsigned:
        return NumericFormat::appendUnsigned(out, unsigned_, format, culture);
    case Kind::Float:
        return NumericFormat::appendFloat(out, float_, format, culture);
    case Kind::Double:
        return NumericFormat::appendDouble(out, double_, format, culture);
    case Kind::Text:
        out += text_;
        return true;
    }
    return false;
}

bool CompositeFormat::append(std::string& out, std::string_view format, std::span<const FormatArg> args,
                             const FormatCulture& culture) {
    const std::size_t len = format.size();
    std::size_t pos = 0;
    std::string item;
    while (true) {
        // Literal text up to the next placeholder.
        while (pos < len) {
            const char ch = format[pos];
            if (ch == '}') {
                if (pos + 1 < len && format[pos + 1] == '}') {
                    out.push_back('}');
                    pos += 2;
                    continue;
                }
                return false;
            }
            if (ch == '{') {
                if (pos + 1 < len && format[pos + 1] == '{') {
                    out.push_back('{');
                    pos += 2;
                    continue;
                }
                break;
            }
            out.push_back(ch);
            ++pos;
        }
        // The inner loop stops either at the end of the text or on a single '{', so this test
        // tells the two apart.
        if (pos == len) return true;
        ++pos;  // past '{'

        if (pos >= len || !isDigit(format[pos])) return false;
        std::size_t index = 0;
        while (pos < len && isDigit(format[pos])) {
            index = index * 10 + static_cast<std::size_t>(format[pos++] - '0');
            // Checking after each digit keeps the value below ten times the limit, so a long run
            // of digits cannot overflow it.
            if (index >= kIndexLimit) return false;
        }
        while (pos < len && format[pos] == ' ') ++pos;

        bool leftAlign = false;
        std::size_t width = 0;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            if (pos < len && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || !isDigit(format[pos])) return false;
            while (pos < len && isDigit(format[pos])) {
                width = width * 10 + static_cast<std::size_t>(format[pos++] - '0');
                if (width >= kWidthLimit) return false;
            }
            while (pos < len && format[pos] == ' ') ++pos;
        }

        std::string_view itemFormat;
        if (pos < len && format[pos] == ':') {
            const std::size_t start = ++pos;
            while (true) {
                if (pos >= len || format[pos] == '{') return false;
                // The first '}' closes the placeholder, even when another follows: "{0:a}}}" has
                // the format "a" and then a literal brace.
                if (format[pos] == '}') break;
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        if (pos >= len || format[pos] != '}') return false;
        ++pos;

        if (index >= args.size()) return false;
        item.clear();
        if (!args[index].appendTo(item, itemFormat, culture)) return false;
        // Counting units is skipped when no width was given. Width 5 with "abc" gives 2 spaces; an
        // item longer than its width is kept whole, and the comparison stops the unsigned
        // subtraction from wrapping.
        const std::size_t units = width > 0 ? TextUnits::utf16Length(item) : 0;
        const std::size_t padding = units < width ? width - units : 0;
        if (!leftAlign) out.append(padding, ' ');
        out += item;
        if (leftAlign) out.append(padding, ' ');
    }
}
