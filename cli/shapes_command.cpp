/*
 * Builds the chord in the session's window models, then reads chord, instrument and spelling back
 * from them as input for the shape finder. The spelling and instrument must be set before that.
 * Shapes come out as a ChordPro sheet or as tab-separated lines.
 */
#include "cli/shapes_command.h"

#include "shapes/shape_finder.h"
#include "shapes/shape_names.h"
#include "shapes/shape_text.h"
#include "shapes/window_input.h"
#include "theory/latin1.h"

namespace cli {

int shapesCommand(const Options& o, ChordContext& context, Answer& a) {
    const std::optional<RootAndType> typed = readRootAndType(o, a);
    if (!typed) return 2;
    ChordSession& session = context.session();
    session.spell(o.spelling);
    if (!pickInstrument(o, session, a)) return 2;
    shapes::FinderSettings settings;
    settings.span = o.span.value_or(settings.span);
    settings.highestFret = o.highestFret.value_or(settings.highestFret);
    settings.openStrings = !o.noOpen;
    settings.inversions = o.inversions;

    // The returned text is dropped; the call is made for the chord it leaves in the main window,
    // which chordOf reads next.
    session.build(typed->root, typed->type);
    const std::optional<shapes::Chord> chord = shapes::chordOf(session.main());
    const shapes::Instrument instrument = shapes::instrumentOf(session.main(), session.state());
    // Read after the build, since a new root can switch the mode under Auto spelling.
    const theory::SpellingMode mode = session.state().spellmode;
    // No chord gives an empty list, so it ends in status 1 below, and *chord is only reached when
    // it holds a value.
    const std::vector<shapes::ChordShape> found =
        chord ? shapes::findShapes(*chord, instrument, settings)
              : std::vector<shapes::ChordShape>{};
    if (found.empty()) {
        a.why = "no playable shape of " + o.words[1] + " " + typed->typed + " within " +
                std::to_string(settings.span) + " frets up to fret " +
                std::to_string(settings.highestFret);
        return 1;
    }
    if (o.chordPro) {
        std::vector<std::string> symbols;
        for (const shapes::ChordShape& shape : found)
            symbols.push_back(shapes::shapeSymbol(*chord, shape, mode));
        a.out += theory::latin1ToUtf8(shapes::chordProSheet(found, symbols, instrument, mode));
        return 0;
    }
    const std::string capo =
        instrument.capo > 0 ? ", capo " + std::to_string(instrument.capo) : std::string();
    for (const shapes::ChordShape& shape : found)
        a.out += shapes::fretsText(shape) + "\t" + shapes::fingersText(shape) + "\t" +
                 theory::latin1ToUtf8(shapes::shapeName(*chord, shape, mode)) + capo + "\n";
    return 0;
}

}  // namespace cli
