#include "help/rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace help {

namespace {

// Where the text of a group goes. A list number's text waits for its paragraph's first text;
// an automatic number's parts are kept apart.
enum class Destination {
    Text,
    FontTable,
    ColorTable,
    ListText,
    Numbering,
    NumberBefore,
    NumberAfter,
    Skip
};

// An automatic paragraph number as the paragraph states it.
struct Numbering {
    enum class Style { None, Decimal, UpperLetter, LowerLetter, UpperRoman, LowerRoman, Bullet };
    Style style = Style::None;
    int start = 1;
    std::string before, after;  // UTF-8
};

// Character formatting as the document states it: indexes into its tables, sizes in half points.
struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // 24 half points are 12 points, the size in force until a font size word changes it.
    int halfPoints = 24;
    int color = 0;  // colour table index; 0 is the automatic colour
    int font = -1;  // font number; -1 is the document's default font

    // Compares the formatting fields together, so a field added here also counts when append
    // decides whether a new run is due.
    bool operator==(const CharFormat&) const = default;
};

// What a brace group inherits and gives back: opening a group copies this whole state, closing it
// drops the copy, so changes made inside do not leak out.
struct GroupState {
    CharFormat format;
    ui::Alignment alignment = ui::Alignment::Left;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // characters of fallback text after each \u
};

enum class Word {
    Par,
    Line,
    Tab,
    Plain,
    Pard,
    Left,
    Center,
    Right,
    Justify,
    Cell,
    Row,
    Bold,
    Italic,
    Underline,
    UnderlineOff,
    FontSize,
    Color,
    Font,
    DefaultFont,
    UnicodeSkip,
    Unicode,
    Red,
    Green,
    Blue,
    FontTable,
    ColorTable,
    SkipGroup,
    FieldResult,
    ListText,
    Numbering,
    NumberBefore,
    NumberAfter,
    NumberStart,
    NumberStyle,
    Character
};

struct WordRow {
    std::string_view name;
    Word word;
    char32_t character = 0;  // Word::Character: the character; Word::NumberStyle: the style
};

constexpr auto style(Numbering::Style s) {
    return static_cast<char32_t>(s);
}

// clang-format off
constexpr WordRow kWords[] = {
    {"par", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab},
    {"plain", Word::Plain}, {"pard", Word::Pard},
    {"ql", Word::Left}, {"qc", Word::Center}, {"qr", Word::Right}, {"qj", Word::Justify},
    {"cell", Word::Cell}, {"nestcell", Word::Cell}, {"row", Word::Row}, {"nestrow", Word::Row},
    {"b", Word::Bold}, {"i", Word::Italic},
    {"ul", Word::Underline}, {"uld", Word::Underline}, {"uldb", Word::Underline},
    {"ulw", Word::Underline}, {"ulth", Word::Underline}, {"uldash", Word::Underline},
    {"ulwave", Word::Underline}, {"ulnone", Word::UnderlineOff},
    {"fs", Word::FontSize}, {"cf", Word::Color}, {"f", Word::Font}, {"deff", Word::DefaultFont},
    {"uc", Word::UnicodeSkip}, {"u", Word::Unicode},
    {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue},
    {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable},
    {"emspace", Word::Character, 0x2003}, {"enspace", Word::Character, 0x2002},
    {"qmspace", Word::Character, 0x2005},
    {"lquote", Word::Character, 0x2018}, {"rquote", Word::Character, 0x2019},
    {"ldblquote", Word::Character, 0x201C}, {"rdblquote", Word::Character, 0x201D},
    {"bullet", Word::Character, 0x2022}, {"endash", Word::Character, 0x2013},
    {"emdash", Word::Character, 0x2014},
    // A field shows its result; list numbers as written, or made from the numbering words.
    {"fldrslt", Word::FieldResult},
    {"listtext", Word::ListText}, {"pntext", Word::ListText},
    {"pn", Word::Numbering}, {"pntxtb", Word::NumberBefore}, {"pntxta", Word::NumberAfter},
    {"pnstart", Word::NumberStart},
    {"pndec", Word::NumberStyle, style(Numbering::Style::Decimal)},
    {"pnucltr", Word::NumberStyle, style(Numbering::Style::UpperLetter)},
    {"pnlcltr", Word::NumberStyle, style(Numbering::Style::LowerLetter)},
    {"pnucrm", Word::NumberStyle, style(Numbering::Style::UpperRoman)},
    {"pnlcrm", Word::NumberStyle, style(Numbering::Style::LowerRoman)},
    {"pnlvlblt", Word::NumberStyle, style(Numbering::Style::Bullet)},
    {"pnlvlcont", Word::NumberStyle, style(Numbering::Style::None)},
    // Groups that hold no text of the document.
    {"stylesheet", Word::SkipGroup}, {"info", Word::SkipGroup}, {"pict", Word::SkipGroup},
    {"object", Word::SkipGroup}, {"nonshppict", Word::SkipGroup}, {"fldinst", Word::SkipGroup},
    {"header", Word::SkipGroup}, {"headerl", Word::SkipGroup}, {"headerr", Word::SkipGroup},
    {"headerf", Word::SkipGroup}, {"footer", Word::SkipGroup}, {"footerl", Word::SkipGroup},
    {"footerr", Word::SkipGroup}, {"footerf", Word::SkipGroup}, {"footnote", Word::SkipGroup},
    {"annotation", Word::SkipGroup}, {"xe", Word::SkipGroup}, {"tc", Word::SkipGroup},
    {"listtable", Word::SkipGroup}, {"listoverridetable", Word::SkipGroup},
    {"revtbl", Word::SkipGroup}, {"rsidtbl", Word::SkipGroup}, {"xmlnstbl", Word::SkipGroup},
    {"filetbl", Word::SkipGroup}, {"themedata", Word::SkipGroup},
    {"colorschememapping", Word::SkipGroup}, {"latentstyles", Word::SkipGroup},
    {"datastore", Word::SkipGroup},
};

// Unicode code points of Windows-1252 bytes 0x80 to 0x9F; 0 where the byte is undefined.
constexpr std::array<std::uint16_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
// clang-format on

constexpr std::size_t kMaxWordLength = 32;
// Further characters of a longer name are dropped while the entry is read.
constexpr std::size_t kMaxFontNameLength = 31;  // the longest face name a font can have
// Equals 1638 points; a larger size is ignored and the previous one stays.
constexpr int kMaxHalfPoints = 3276;

// A paragraph number in a numbering style.
std::string numberText(Numbering::Style style, int n) {
    using Style = Numbering::Style;
    switch (style) {
        case Style::Decimal:
            return std::to_string(n);
        case Style::UpperLetter:
        case Style::LowerLetter: {
            std::string letters;  // A to Z, then AA...
            for (int k = std::max(n, 1); k > 0; k = (k - 1) / 26)
                letters.insert(letters.begin(), static_cast<char>('a' + (k - 1) % 26));
            if (style == Style::UpperLetter)
                for (char& c : letters) c = static_cast<char>(c - 'a' + 'A');
            return letters;
        }
        case Style::UpperRoman:
        case Style::LowerRoman: {
            static constexpr std::pair<int, const char*> kDigits[] = {
                {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                {90, "xc"},  {50, "l"},   {40, "xl"}, {10, "x"},   {9, "ix"},
                {5, "v"},    {4, "iv"},   {1, "i"}};
            std::string roman;
            int k = std::clamp(n, 1, 3999);
            for (const auto& [value, digits] : kDigits)
                for (; k >= value; k -= value) roman += digits;
            if (style == Style::UpperRoman)
                for (char& c : roman) c = static_cast<char>(c - 'a' + 'A');
            return roman;
        }
        case Style::Bullet:
        case Style::None:
            break;
    }
    return {};
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a character that is no hexadecimal digit, which is how symbol recognises a
// malformed escape.
int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Reader {
  public:
    explicit Reader(std::string_view rtf) : in_(rtf) {}

    // Ends at the end of the input or when the outermost group closes, whichever comes first.
    // Groups still open at the end of the input need no closing: their text is already in the
    // document.
    ui::RichDocument read() {
        while (pos_ < in_.size() && !done_) {
            const char c = in_[pos_++];
            switch (c) {
                case '{':
                    openGroup();
                    break;
                case '}':
                    closeGroup();
                    break;
                case '\\':
                    control();
                    break;
                case '\r':
                case '\n':
                    break;  // line ends of the file are no text
                case '\t':
                    if (!dropped()) tab();
                    break;
                default:
                    // The cast matters where char is signed: bytes from 0x80 up would be negative
                    // there and be lost as control characters.
                    if (static_cast<unsigned char>(c) >= 0x20) character(c);
                    break;
            }
        }
        // doc_ is a member, so without the move the return would copy the whole document.
        return std::move(doc_);
    }

  private:
    // The stack is never empty: closeGroup refuses to remove its bottom entry.
    GroupState& state() { return stack_.back(); }
    std::size_t depth() const { return stack_.size() - 1; }

    void openGroup() {
        // Fallback text does not reach across a brace, so a count left over ends here and at a
        // closing brace.
        pendingSkip_ = 0;
        // Once one group is too deep, the groups inside it are merely counted, so that the
        // matching closing braces can be told apart from those of stored groups.
        if (ignored_ > 0 || depth() == static_cast<std::size_t>(kMaxGroupDepth)) {
            ++ignored_;  // too deep: read past the whole group
            return;
        }
        stack_.push_back(stack_.back());
    }

    void closeGroup() {
        pendingSkip_ = 0;
        if (ignored_ > 0) {
            --ignored_;
            return;
        }
        if (depth() == 0) return;  // a stray closing brace
        // Saves a font entry that lacks its closing semicolon. This must come before the pop,
        // because the font number is in the state about to be dropped.
        if (state().destination == Destination::FontTable) commitFont();
        stack_.pop_back();
        // Whatever follows the outermost closing brace is not read.
        if (depth() == 0) done_ = true;  // the document's own group has ended
    }

    // The character after a backslash starts a control word or is a control symbol.
    void control() {
        // A lone backslash at the very end of the input is dropped.
        if (pos_ >= in_.size()) return;
        if (!isLetter(in_[pos_])) {
            symbol(in_[pos_++]);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && isLetter(in_[pos_])) ++pos_;
        // A name cut to 32 characters is longer than the names in the table, so it is treated as
        // unknown. The position still moves past the full word.
        const std::string_view name = in_.substr(start, std::min(pos_ - start, kMaxWordLength));
        bool negative = false;
        // The minus sign belongs to the word just when a digit follows; otherwise it stays in the
        // input as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        bool hasParam = false;
        std::int64_t param = 0;
        for (; pos_ < in_.size() && isDigit(in_[pos_]); ++pos_) {
            hasParam = true;
            // Capping at every digit keeps the 64-bit product from overflowing and lets the result
            // fit an int, even with a minus sign.
            param = std::min<std::int64_t>(param * 10 + (in_[pos_] - '0'), INT32_MAX);
        }
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
        word(name, hasParam, static_cast<int>(negative ? -param : param));
    }

    // True when the next item of the input is to be dropped: inside a group nested too deep, or
    // as fallback text of a \u character.
    bool dropped() {
        if (ignored_ > 0) return true;
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return true;
        }
        return false;
    }

    void symbol(char c) {
        if (c == '\'') {
            // A malformed escape is dropped; whatever follows it is read as usual.
            int value = -1;
            if (pos_ + 1 < in_.size() && hexValue(in_[pos_]) >= 0 && hexValue(in_[pos_ + 1]) >= 0) {
                value = hexValue(in_[pos_]) * 16 + hexValue(in_[pos_ + 1]);
                pos_ += 2;
            }
            if (value >= 0x20) {
                character(static_cast<char>(value));
            } else {
                dropped();  // still one character of any fallback text
            }
            return;
        }
        if (dropped()) return;
        switch (c) {
            case '\\':
            case '{':
            case '}':
                text(c);
                break;
            case '~':
                text(0xA0);
                break;  // no-break space
            case '-':
                text(0xAD);
                break;  // soft hyphen
            case '_':
                text('-');
                break;  // no-break hyphen
            case '*':
                state().destination = Destination::Skip;
                break;  // optional destination
            case '\r':
            case '\n':
                paragraph();
                break;
            default:
                break;
        }
    }

    void word(std::string_view name, bool hasParam, int param) {
        if (name == "bin") {
            // Binary data is never text, however the group reads.
            dropped();
            if (hasParam && param > 0) {
                pos_ += std::min(static_cast<std::size_t>(param), in_.size() - pos_);
            }
            return;
        }
        if (dropped()) return;
        const auto row = std::find_if(std::begin(kWords), std::end(kWords),
                                      [&](const WordRow& r) { return r.name == name; });
        if (row == std::end(kWords)) return;  // a word this reader does not need
        GroupState& s = state();
        const bool on = !hasParam || param != 0;
        switch (row->word) {
            case Word::Par:
                paragraph();
                break;
            case Word::Line:
                lineBreak();
                break;
            case Word::Tab:
                tab();
                break;
            case Word::Plain:
                s.format = CharFormat{};
                break;
            case Word::Pard:
                s.alignment = ui::Alignment::Left;
                if (s.destination == Destination::Text) numbering_ = {};
                break;
            case Word::Left:
                s.alignment = ui::Alignment::Left;
                break;
            case Word::Center:
                s.alignment = ui::Alignment::Center;
                break;
            case Word::Right:
                s.alignment = ui::Alignment::Right;
                break;
            case Word::Justify:
                s.alignment = ui::Alignment::Justify;
                break;
            case Word::Cell:
                // Cells end with a tab, rows with a paragraph; a cell that ended its own
                // paragraph needs neither.
                if (!paragraphEmpty()) tab();
                break;
            case Word::Row:
                if (!paragraphEmpty()) paragraph();
                break;
            case Word::Bold:
                s.format.bold = on;
                break;
            case Word::Italic:
                s.format.italic = on;
                break;
            case Word::Underline:
                s.format.underline = on;
                break;
            case Word::UnderlineOff:
                s.format.underline = false;
                break;
            case Word::FontSize:
                if (hasParam && param > 0 && param <= kMaxHalfPoints) s.format.halfPoints = param;
                break;
            case Word::Color:
                if (hasParam && param >= 0) s.format.color = param;
                break;
            case Word::Font:
                if (hasParam && param >= 0) s.format.font = param;
                break;
            case Word::DefaultFont:
                if (hasParam && param >= 0) defaultFont_ = param;
                break;
            case Word::UnicodeSkip:
                if (hasParam && param >= 0) s.unicodeSkip = param;
                break;
            case Word::Unicode:
                if (hasParam) unicode(param);
                break;
            case Word::Red:
                colorPart(0, param);
                break;
            case Word::Green:
                colorPart(8, param);
                break;
            case Word::Blue:
                colorPart(16, param);
                break;
            case Word::FontTable:
                enter(Destination::FontTable);
                break;
            case Word::ColorTable:
                enter(Destination::ColorTable);
                break;
            case Word::SkipGroup:
                enter(Destination::Skip);
                break;
            case Word::FieldResult:
                within(Destination::Text, Destination::Text);
                break;
            case Word::ListText:
                within(Destination::Text, Destination::ListText);
                if (s.destination == Destination::ListText) listText_.clear();
                break;
            case Word::Numbering:
                within(Destination::Text, Destination::Numbering);
                if (s.destination == Destination::Numbering) numbering_ = {};
                break;
            case Word::NumberBefore:
                within(Destination::Numbering, Destination::NumberBefore);
                break;
            case Word::NumberAfter:
                within(Destination::Numbering, Destination::NumberAfter);
                break;
            case Word::NumberStart:
                if (s.destination == Destination::Numbering && hasParam && param >= 0)
                    numbering_.start = param;
                break;
            case Word::NumberStyle:
                if (s.destination == Destination::Numbering)
                    numbering_.style = static_cast<Numbering::Style>(row->character);
                break;
            case Word::Character:
                text(row->character);
                break;
        }
    }

    // A skipped group stays skipped: a table word inside it cannot turn reading on again, and
    // nested groups inherit the skip.
    void enter(Destination destination) {
        if (state().destination != Destination::Skip) state().destination = destination;
    }

    // A group that this reader understands inside a group of the given kind, also when it is
    // marked as one to skip by readers that do not.
    void within(Destination outer, Destination destination) {
        if (depth() >= 1 && stack_[stack_.size() - 2].destination == outer)
            state().destination = destination;
    }

    // A 16-bit code; a character beyond them comes as two halves, one \u each.
    void unicode(int param) {
        const auto code = static_cast<char32_t>(param < 0 ? param + 65536 : param);
        const char32_t high = highHalf_;
        highHalf_ = 0;
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (high != 0) text(0xFFFD);
            highHalf_ = code;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            text(high != 0 ? 0x10000 + ((high - 0xD800) << 10) + (code - 0xDC00) : 0xFFFD);
        } else {
            if (high != 0) text(0xFFFD);
            if (code >= 0x20) text(code);
        }
        pendingSkip_ = state().unicodeSkip;
    }

    // A character of the input or of a \'hh escape, in Windows-1252.
    void character(char c) {
        if (dropped()) return;
        text(fromWindows1252(static_cast<unsigned char>(c)));
    }

    void tab() {
        if (state().destination == Destination::Text ||
            state().destination == Destination::ListText)
            text('\t');
    }
    void lineBreak() {
        if (state().destination == Destination::Text) append('\n');
    }
    void paragraph() {
        if (state().destination != Destination::Text) return;
        startText();
        doc_.paragraphs.back().alignment = state().alignment;
        doc_.paragraphs.emplace_back();
        if (!numbered_) lastNumber_.reset();
        numbered_ = false;
    }

    bool paragraphEmpty() const { return doc_.paragraphs.back().runs.empty(); }

    // The paragraph's number goes before its first text: as the list text wrote it, or made
    // from its numbering where the list text holds no number (or there is none).
    void startText() {
        if (listText_.empty() && numbering_.style == Numbering::Style::None) return;
        std::string number = std::move(listText_);
        listText_.clear();
        const bool written = number.find_first_not_of(" \t") != std::string::npos;
        if (!written && numbering_.style != Numbering::Style::None) {
            const bool continued = lastNumber_ && lastStyle_ == numbering_.style;
            // A list that starts at the largest number goes on with it rather than past it.
            const int n = !continued                                        ? numbering_.start
                          : *lastNumber_ == std::numeric_limits<int>::max() ? *lastNumber_
                                                                            : *lastNumber_ + 1;
            number = numbering_.before + numberText(numbering_.style, n) + numbering_.after + '\t';
            if (numbering_.style != Numbering::Style::Bullet) {
                lastNumber_ = n;
                lastStyle_ = numbering_.style;
                numbered_ = true;
            }
        }
        numbering_.style = Numbering::Style::None;  // once a paragraph
        for (char byte : number) appendByte(byte);
    }

    void text(char32_t c) {
        if (highHalf_ != 0) {
            highHalf_ = 0;  // a first half with no second one
            text(0xFFFD);
        }
        switch (state().destination) {
            case Destination::Text:
                append(c);
                break;
            case Destination::ListText:
                ui::appendUtf8(listText_, c);
                break;
            case Destination::NumberBefore:
                ui::appendUtf8(numbering_.before, c);
                break;
            case Destination::NumberAfter:
                ui::appendUtf8(numbering_.after, c);
                break;
            case Destination::Numbering:
                break;
            case Destination::FontTable:
                if (c == ';') {
                    commitFont();
                } else if (ui::characterCount(fontName_) < kMaxFontNameLength) {
                    ui::appendUtf8(fontName_, c);
                }
                break;
            case Destination::ColorTable:
                if (c == ';') {
                    colors_.push_back(color_);
                    color_ = 0;
                }
                break;
            case Destination::Skip:
                break;
        }
    }

    void append(char32_t c) {
        startText();
        std::string bytes;
        ui::appendUtf8(bytes, c);
        for (char byte : bytes) appendByte(byte);
    }

    void appendByte(char byte) {
        ui::Paragraph& paragraph = doc_.paragraphs.back();
        const GroupState& s = state();
        paragraph.alignment = s.alignment;
        if (paragraph.runs.empty() || !(s.format == runFormat_)) {
            ui::TextFormat format = resolve(s.format);
            runFormat_ = s.format;
            if (paragraph.runs.empty() || !(paragraph.runs.back().format == format)) {
                paragraph.runs.push_back({{}, std::move(format)});
            }
        }
        paragraph.runs.back().text += byte;
    }

    ui::TextFormat resolve(const CharFormat& f) const {
        ui::TextFormat format;
        format.bold = f.bold;
        format.italic = f.italic;
        format.underline = f.underline;
        // Dividing by 2.0 keeps half sizes: 21 half points give 10.5.
        format.pointSize = f.halfPoints / 2.0;
        // A colour number beyond the table leaves the color of a fresh TextFormat in place; an
        // unknown font number does the same for the name.
        if (static_cast<std::size_t>(f.color) < colors_.size()) format.color = colors_[f.color];
        const auto font = fonts_.find(f.font < 0 ? defaultFont_ : f.font);
        if (font != fonts_.end()) format.fontName = font->second;
        return format;
    }

    // Stores the name without its outer blanks under the group's font number; a later entry with
    // the same number replaces it. An empty name or a missing number stores nothing. The name is
    // cleared in either case, so a closing brace after the semicolon adds no second entry.
    void commitFont() {
        const auto first = fontName_.find_first_not_of(' ');
        const auto last = fontName_.find_last_not_of(' ');
        if (first != std::string::npos && state().format.font >= 0) {
            fonts_[state().format.font] = fontName_.substr(first, last - first + 1);
        }
        fontName_.clear();
    }

    void colorPart(int shift, int value) {
        const auto part = static_cast<std::uint32_t>(std::clamp(value, 0, 255));
        // Clears one byte and fills it, leaving the other two alone. Red 255 gives 0x0000FF, and
        // green 128 then makes it 0x0080FF.
        color_ = (color_ & ~(0xFFu << shift)) | (part << shift);
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::vector<GroupState> stack_ = std::vector<GroupState>(1);  // [0]: outside every group
    std::size_t ignored_ = 0;  // open groups beyond the depth limit
    int pendingSkip_ = 0;      // fallback characters still to drop after a \u
    std::map<int, std::string> fonts_;
    int defaultFont_ = 0;
    std::string fontName_;  // the font table entry being read
    std::vector<std::uint32_t> colors_;
    std::uint32_t color_ = 0;  // the colour table entry being read
    CharFormat runFormat_;     // the format the last run of the paragraph was made from
    char32_t highHalf_ = 0;    // the first half of a character beyond 16 bits, until its second
    std::string listText_;     // the list number text waiting for its paragraph
    Numbering numbering_;      // the current paragraph's automatic number
    std::optional<int> lastNumber_;  // the number of the paragraph before, when it had one
    Numbering::Style lastStyle_ = Numbering::Style::None;
    bool numbered_ = false;  // the current paragraph was given a number
    ui::RichDocument doc_;
};

}  // namespace

char32_t fromWindows1252(unsigned char byte) {
    if (byte < 0x80 || byte > 0x9F) return byte;
    const std::uint16_t code = kWindows1252High[byte - 0x80];
    return code != 0 ? code : 0xFFFD;
}

ui::RichDocument readRtf(std::string_view rtf) {
    // A fresh Reader for each call means no tables or state carry over between documents.
    return Reader(rtf).read();
}

}  // namespace help
