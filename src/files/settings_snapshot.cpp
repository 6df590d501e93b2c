/*
 * Converts the settings between plain values and the fixed-position text of the data file. Writing
 * and reading share one table of fields, so a change to a width or position affects both. Reading
 * replaces a value outside its field's range with the start-up default instead of rejecting the
 * whole string.
 */
#include "files/settings_snapshot.h"

#include <algorithm>
#include <utility>

#include "strings/tuning_catalogue.h"
#include "theory/field_fit.h"

namespace files {

namespace {

// One numeric field of the settings string: where it lies (0-based) and the largest number it
// may carry. Characters 1 (the view), 2, 19 and 20 are not among them: the view is a letter
// code, the others are written constant and never read.
struct Field {
    // Used only for reading; writing relies on the order of the put calls. Each field must
    // therefore start where the previous one ends: 2 + 3 = 5, 5 + 2 = 7, and so on to 18 + 2 = 20,
    // which is kSettingsLength.
    std::size_t first;
    int width;
    int largest;
};

constexpr Field kCharsPerLine{2, 3, 999};
constexpr Field kChordSpacing{5, 2, 99};
constexpr Field kFontSize{7, 2, 99};
constexpr Field kOneChordPerLine{9, 1, 1};
constexpr Field kShowAlternates{10, 1, 1};
constexpr Field kTopMargin{11, 2, 99};
constexpr Field kLeftMargin{13, 2, 99};
constexpr Field kSpellMode{15, 1, theory::kSharps};
constexpr Field kShowBoth{16, 1, 1};
constexpr Field kAutoSpell{17, 1, 1};
constexpr Field kTrailingZero{18, 2, 0};

template <class T>
void put(std::string& out, const Field& f, T value) {
    theory::addfield(out, f.width, value);
}

// The field's number, or `fallback` when the number does not fit the field.
template <class T>
T get(std::string_view settings, const Field& f, T fallback) {
    // substr throws when the start lies past the end, so a field beyond a short string is read as
    // empty text.
    const std::string_view text =
        f.first < settings.size() ? settings.substr(f.first, f.width) : std::string_view{};
    // The range is checked on the 64-bit number before the cast, so narrowing loses nothing. A
    // showalternates field of "2" exceeds 1 and gives the default, 1.
    const std::int64_t n = theory::leadingNumber(text);
    return n >= 0 && n <= f.largest ? static_cast<T>(n) : fallback;
}

}  // namespace

SettingsSnapshot encodeSettings(const SettingsValues& v) {
    // Two characters are set here, the view and a constant '0', so the first put lands at position
    // 2.
    SettingsSnapshot s{v.family, v.leftHand ? "10" : "00"};
    std::string& out = s.settingsstring;
    put(out, kCharsPerLine, v.charsperline);
    put(out, kChordSpacing, v.chordspacing);
    put(out, kFontSize, v.fontsize);
    put(out, kOneChordPerLine, v.onechordperline);
    put(out, kShowAlternates, v.showalternates);
    put(out, kTopMargin, v.topmargin);
    put(out, kLeftMargin, v.leftmargin);
    put(out, kSpellMode, v.spellmode);
    put(out, kShowBoth, v.showboth);
    put(out, kAutoSpell, v.autospell);
    put(out, kTrailingZero, 0);
    return s;
}

SettingsValues decodeSettings(std::string_view family, std::string_view settings) {
    const SettingsValues d;
    SettingsValues v;
    const auto& families = strings::kFamilies;
    if (std::find(families.begin(), families.end(), family) != families.end()) v.family = family;
    // Anything but '0' means left hand, including a blank or an empty string.
    v.leftHand = settings.empty() || settings[0] != '0';
    v.charsperline = get(settings, kCharsPerLine, d.charsperline);
    v.chordspacing = get(settings, kChordSpacing, d.chordspacing);
    v.fontsize = get(settings, kFontSize, d.fontsize);
    v.onechordperline = get(settings, kOneChordPerLine, d.onechordperline);
    v.showalternates = get(settings, kShowAlternates, d.showalternates);
    v.topmargin = get(settings, kTopMargin, d.topmargin);
    v.leftmargin = get(settings, kLeftMargin, d.leftmargin);
    v.spellmode = get(settings, kSpellMode, d.spellmode);
    v.showboth = get(settings, kShowBoth, d.showboth);
    v.autospell = get(settings, kAutoSpell, d.autospell);
    return v;
}

// A stored text can count as changed although the user touched nothing: an out-of-range field
// decodes to its default, which encodes differently. The comparison has to come before the move,
// which empties `fresh` into `stored`.
bool refreshSnapshot(SettingsSnapshot& stored, const SettingsValues& live) {
    SettingsSnapshot fresh = encodeSettings(live);
    const bool changed = fresh != stored;
    stored = std::move(fresh);
    return changed;
}

}  // namespace files
