/*
 * Takes a player name and saves it once it passes validation. isValidName walks the UTF-8 text
 * with nextCodePoint, tests each character with isLetterOrDigit and measures the length. The check
 * runs on save; a failure shows the invalid notice, which the next edit hides.
 */
#include "Popup/PopupNickName.h"

#include <cwctype>
#include <locale.h>
#include <optional>
#include <string>

#include "Engine/Log.h"
#include "Helper/UserProfile.h"

namespace Quorin {

namespace {

// The next code point of UTF-8 text; none for a malformed sequence (which no name may hold).
std::optional<char32_t> nextCodePoint(std::string_view s, std::size_t& at) {
    // Expects at to lie inside the text. It moves on only when a code point is returned.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    char32_t cp = 0;
    // The lead byte gives the number of following bytes and the top bits. For C3 A9, extra is 1
    // and cp starts as 3; the next byte adds 0x29, giving 3 * 64 + 41 = 0xE9.
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // Refuses a sequence cut off by the end of the text before its missing bytes are read.
    if (at + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(at + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = cp << 6 | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0, below the 0x80 minimum of a two-byte form, and is refused.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Letters and digits of every script, as the Unicode character classes of the C library's UTF-8
// locale give them; without that locale only ASCII ones count.
bool isLetterOrDigit(char32_t cp) {
    // Made on the first call and kept for the life of the process, so the warning appears at most
    // once.
    static const locale_t utf8 = [] {
        locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (!l) engine::Log::warning("PopupNickName", "no UTF-8 locale: names take ASCII letters and digits only");
        return l;
    }();
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
    return utf8 && iswalnum_l(static_cast<wint_t>(cp), utf8);
}

}  // namespace

bool PopupNickName::isValidName(std::string_view name) {
    int units = 0;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> cp = nextCodePoint(name, at);
        if (!cp || !isLetterOrDigit(*cp)) return false;
        // Length is counted in UTF-16 units: a character above 0xFFFF counts as 2. An empty name
        // skips the loop and is judged by kMinLength alone.
        units += *cp > 0xFFFF ? 2 : 1;
    }
    return units >= kMinLength && units <= kMaxLength;
}

bool PopupNickName::isInputFieldValid() const { return inputField && isValidName(inputField->text()); }

void PopupNickName::onCreate() {
    if (!inputField) return;
    // The listener holds a handle, not this, because the field may still report a change after the
    // popup is gone.
    const engine::Handle<PopupNickName> self(this);
    inputField->onValueChanged.add([self](const std::string&) {
        if (PopupNickName* p = self.get()) p->onInputValueChanged();
    });
}

void PopupNickName::onFirstFrame() {
    if (notiInvalid) notiInvalid->setActive(false);
    if (inputField) inputField->focus();
}

void PopupNickName::onInputValueChanged() {
    if (notiInvalid) notiInvalid->setActive(false);
}

void PopupNickName::onClickButtonSave() {
    // A rejected name leaves the popup open with its text, ready for correction.
    if (!isInputFieldValid()) {
        if (notiInvalid) notiInvalid->setActive(true);
        return;
    }
    UserProfile::saveUsername(inputField->text());
    Close();
}

}  // namespace Quorin
