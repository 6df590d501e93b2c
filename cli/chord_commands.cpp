/*
 * Holds the command table and the steps its commands share. A command first turns its operands
 * into pitch classes or a chord type, then sets spelling and instrument on the session, and only
 * then asks for the answer, because the session reads its results from the state those settings
 * leave. Text is converted with programText on the way in and from Latin-1 to UTF-8 on the way
 * out. The return value is the exit status, and a reason in the Answer goes with each bad input.
 */
#include "cli/chord_commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/shapes_command.h"
#include "cli/typed_text.h"
#include "strings/tuning_catalogue.h"
#include "theory/chord_type_words.h"
#include "theory/chord_types.h"
#include "theory/latin1.h"
#include "theory/note_names.h"

namespace cli {

// Appends the notes in typed order, repeats included, and stops at the first bad one. The notes
// before it stay in the vector, so a caller must drop the vector when this gives false.
bool readNotes(std::span<const std::string> typed, std::vector<theory::PitchClass>& notes,
               std::string& why) {
    if (typed.empty()) {
        why = "missing notes";
        return false;
    }
    for (const std::string& t : typed) {
        const std::optional<theory::PitchClass> n = parseNote(programText(t));
        if (!n) {
            why = quoted(t) + " is no note name";
            return false;
        }
        notes.push_back(*n);
    }
    return true;
}

// The chord type is every word after the root, so that "build C minor 7th" needs no quotes.
std::optional<RootAndType> readRootAndType(const Options& o, Answer& a) {
    if (o.words.size() < 3) {
        a.why = o.words.front() + " takes a root and a chord type";
        return std::nullopt;
    }
    std::vector<theory::PitchClass> root;
    // Only the word after the command is read as a note, so root holds exactly one entry when this
    // succeeds. The size check above makes the subspan valid.
    if (!readNotes(std::span(o.words).subspan(1, 1), root, a.why)) return std::nullopt;
    std::string typed = o.words[2];
    for (std::size_t i = 3; i < o.words.size(); ++i) typed += " " + o.words[i];
    // For "build C minor 7th" the text looked up is "minor 7th"; messages quote it as typed,
    // before conversion.
    const std::optional<int> type = theory::chordTypeOfWords(programText(typed));
    if (!type) {
        a.why = "no chord type " + quoted(typed);
        a.more =
            "A chord type is a button's caption in any spacing and case, or a symbol beside "
            "it:\n" +
            chordTypeList();
        return std::nullopt;
    }
    return RootAndType{root.front(), *type, typed};
}

bool pickInstrument(const Options& o, ChordSession& session, Answer& a) {
    const std::optional<std::string> family =
        o.family ? std::optional(programText(*o.family)) : std::nullopt;
    const std::optional<std::string> tuning =
        o.tuning ? std::optional(programText(*o.tuning)) : std::nullopt;
    // NoFamily can only come back when a family was asked for, and NoTuning only when a tuning
    // was, so the dereferences below hold a value. A missing tuning is found after the family has
    // been set, so familyText() names the family that was searched.
    switch (session.instrument(family, tuning, o.capo)) {
        case Pick::Done:
            return true;
        case Pick::NoFamily:
            a.why = "no instrument family " + quoted(*o.family);
            a.more = "The families: " + familyList();
            return false;
        case Pick::NoTuning:
            a.why = "no tuning " + quoted(*o.tuning) + " in the family " +
                    theory::latin1ToUtf8(session.familyText());
            return false;
    }
    return false;
}

namespace {

int nameCommand(const Options& o, ChordContext& context, Answer& a) {
    std::vector<theory::PitchClass> notes;
    if (!readNotes(std::span(o.words).subspan(1), notes, a.why)) return 2;
    const ChordName n = context.namer(o.spelling).name(notes);
    a.out += theory::latin1ToUtf8(n.chord) + "\n";
    if (n.also) a.out += theory::latin1ToUtf8(*n.also) + "\n";
    return n.named ? 0 : 1;
}

int buildCommand(const Options& o, ChordContext& context, Answer& a) {
    const std::optional<RootAndType> chord = readRootAndType(o, a);
    if (!chord) return 2;
    ChordSession& session = context.session();
    // Called even without a spelling option: in a batch, Kept puts back the start spelling after a
    // line that chose another.
    session.spell(o.spelling);
    a.out += theory::latin1ToUtf8(session.build(chord->root, chord->type)) + "\n";
    return 0;
}

int fretsCommand(const Options& o, ChordContext& context, Answer& a) {
    std::vector<theory::PitchClass> notes;
    // The notes are checked before the session is touched, so a bad one changes no setting.
    if (!readNotes(std::span(o.words).subspan(1), notes, a.why)) return 2;
    ChordSession& session = context.session();
    session.spell(o.spelling);
    if (!pickInstrument(o, session, a)) return 2;
    const std::optional<std::string> page = session.frets(notes);
    if (!page) {
        a.why = "Problem with this print string.  Have to abort";
        return 1;
    }
    a.out += theory::latin1ToUtf8(*page);
    if (!page->empty() && page->back() != '\n') a.out += '\n';
    return 0;
}

// The order here is the order commandNames lists them in. "name" counts as a one-line answer
// although an alternative name adds a second line, because the batch mode joins the two with a
// tab.
constexpr Command kCommands[] = {
    {"name", true, false, nameCommand},
    {"build", true, false, buildCommand},
    {"frets", false, false, fretsCommand},
    {"shapes", false, true, shapesCommand},
};

// Runs of blanks shrink to one and those at the ends go: "  a  b " becomes "a b".
std::string collapsedBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

ChordSession& ChordContext::session() {
    // The session is never replaced once made, so references to it last as long as the context.
    if (!session_) session_ = std::make_unique<ChordSession>(directory_);
    return *session_;
}

ReadoutNamer ChordContext::namer(Spelling s) {
    switch (s) {
        case Spelling::Sharps:
            return {theory::kSharps, false};
        case Spelling::Flats:
            return {theory::kFlats, false};
        case Spelling::Mix1:
            return {theory::kMix1, false};
        case Spelling::Mix2:
            return {theory::kMix2, false};
        case Spelling::Auto:
            return {theory::kMix1, true};
        case Spelling::Kept:
            break;
    }
    // Kept takes the values saved at start-up, not the present ones, so an earlier batch line such
    // as "--flats build C ..." does not change how a later plain "name" is spelled.
    return {session().startMode(), session().startedAuto()};
}

int runCommand(const Command& c, const Options& o, ChordContext& context, Answer& a) {
    if (const std::optional<std::string> option = shapesOption(o); option && !c.takesShapeOptions) {
        a.why = "option '" + *option + "' is for shapes only";
        return 2;
    }
    return c.run(o, context, a);
}

std::span<const Command> commands() {
    return kCommands;
}

const Command* findCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

std::string commandNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kCommands); ++i) {
        // Four rows give "name, build, frets or shapes": the last name gets " or ", the others
        // after the first a comma.
        if (i > 0) names += i + 1 == std::size(kCommands) ? " or " : ", ";
        names += kCommands[i].name;
    }
    return names;
}

std::string chordTypeList() {
    std::string list;
    for (std::size_t t = 0; t < theory::kChordTypes.size(); ++t) {
        std::string line = "  " + collapsedBlanks(theory::kChordTypes[t].caption);
        std::string symbols;
        for (const theory::ChordSymbol& s : theory::chordSymbols()) {
            const auto notes = std::span(s.offsets).first(static_cast<std::size_t>(s.count));
            // A symbol is listed under the type its notes make, whatever its spelling; one whose
            // notes make none of these types is left out.
            if (theory::chordTypeOfNotes(notes) != static_cast<int>(t)) continue;
            if (!symbols.empty()) symbols += ", ";
            symbols += s.symbol;
        }
        // Symbols start at column 22, or two blanks after a longer caption: a 10-letter caption
        // makes a line of 12, padded to 22, and a 25-letter one a line of 27, padded to 29. The
        // padding counts bytes, which match characters only while the text is Latin-1, so the
        // conversion comes last.
        if (!symbols.empty()) line.resize(std::max<std::size_t>(line.size() + 2, 22), ' ');
        list += line + symbols + "\n";
    }
    return theory::latin1ToUtf8(list);
}

std::string familyList() {
    std::string list;
    for (const std::string_view family : strings::kFamilies) {
        if (!list.empty()) list += ", ";
        list += collapsedBlanks(family);
    }
    return list + "\n";
}

}  // namespace cli
