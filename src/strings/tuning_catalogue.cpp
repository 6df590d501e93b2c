/*
 * Holds the preset tunings as one constant table and looks them up by the exact family and tuning
 * texts shown in the lists. Each row ties those two texts to a string layout, six open notes and a
 * fill rule, which applypreset in tunings.cpp carries out. presetsOf finds a family's rows as one
 * unbroken run and findPreset searches only that run, so the rows of a family must stay together.
 * The results point into the table itself, which lives as long as the program, so callers neither
 * copy nor free anything.
 */
#include "strings/tuning_catalogue.h"

#include <algorithm>

namespace strings {

namespace {

// These family texts are lookup keys as well as captions. They are compared character by
// character, so the seven blanks before GUITAR are part of the key. Sharing one constant between
// the rows and kFamilies keeps both spellings equal. A guitar row need not have six strings: the
// tenor guitars and tiples use Four and Vihuelita uses Five, with "" in the leading slots that the
// layout leaves unused.
constexpr std::string_view kGuitar = "       GUITAR";
// Three bass rows can use the Standard fill, because their open notes are the guitar's on the
// strings they use: the guitar has E, B, G, D, A, E, and the four-string EADG row holds G, D, A, E
// in s2 to s5. Editing the notes of such a row has no effect on the strings unless its fill
// becomes Listed, since the Standard fill does not read them.
constexpr std::string_view kBass = "         BASS";
// Several ukulele entries are different names for one tuning: Standard, C, Soprano, Concert and
// Tenor hold A, E, C, G and the procedure string4uc. The list text therefore tells the rows apart,
// and the procedure name cannot serve as a key.
constexpr std::string_view kUkulele = "      UKULELE";
// Banjo rows use two layouts. The nine five-string rows use Banjo, where s0 is empty and s5 is the
// short string that doline treats specially; the other five use Four, where each string climbs
// from the nut. Giving a five-string banjo the layout Five would make its short string climb from
// the first fret.
constexpr std::string_view kBanjo = "        BANJO";
// The layout changes part-way through the citterns: numbers up to 8 have four strings, and 9 to 18
// have five, so their notes begin at s1 instead of s2.
constexpr std::string_view kMandolin = "     MANDOLIN";
// The last three violin rows, the viols, have six strings and the rest have four. Bass Violin,
// Double Bass, Contrabass and Bass (Bull) Fiddle repeat G, D, A, E under separate list texts, so
// each name can be found.
constexpr std::string_view kViolin = "       VIOLIN";
// This key begins with a single blank, and a text without it finds no rows. Some of its list texts
// also occur under GUITAR: C 6th is E, A, G, C, G, C there but E, C, G, E, C, A here, so a tuning
// text has no meaning without its family.
constexpr std::string_view kSteel = " STEEL, DOBRO";
// The note letters in these list texts run opposite to the row: GCFG#CD# reads G, C, F, G#, C, D#
// and is stored from s0 as D#, C, G#, F, C, G.
constexpr std::string_view kLute = "    LUTE, OUD";

using L = StringLayout;
using F = PresetFill;

// Grouped by family in family-list order; within a family in tuning-list order.
// clang-format off
constexpr Preset kPresets[] = {
    {kGuitar, "Standard 6 or 12 string", "string6gn", L::Six, {"E", "B", "G", "D", "A", "E"}, F::Standard},
    {kGuitar, "Drop D tuning", "string6gdropd", L::Six, {"E", "B", "G", "D", "A", "D"}, F::StandardDropD},
    {kGuitar, "Drop D tuning 2", "string6gdropd2", L::Six, {"D", "B", "G", "D", "A", "D"}, F::Listed},
    {kGuitar, "Open G tuning", "string6gopeng", L::Six, {"D", "B", "G", "D", "G", "D"}, F::Listed},
    {kGuitar, "Open C tuning 1", "string6gopenc1", L::Six, {"E", "C", "G", "C", "G", "C"}, F::Listed},
    {kGuitar, "Open C tuning 2", "string6gopenc2", L::Six, {"C", "G", "E", "C", "G", "C"}, F::Listed},
    {kGuitar, "Open D tuning", "string6gopend", L::Six, {"D", "A", "F#", "D", "A", "D"}, F::Listed},
    {kGuitar, "Open g minor", "string6gopengm", L::Six, {"D", "G", "D", "G", "A#", "D"}, F::Listed},
    {kGuitar, "D modal DADGAD", "string6gdmodal", L::Six, {"D", "A", "G", "D", "A", "D"}, F::Listed},
    {kGuitar, "D modal DADDAD", "string6gdmodal2", L::Six, {"D", "A", "D", "D", "A", "D"}, F::Listed},
    {kGuitar, "D minor", "string6gdmin", L::Six, {"D", "A", "F", "D", "A", "D"}, F::Listed},
    {kGuitar, "Fourths", "string6g4th", L::Six, {"F", "C", "G", "D", "A", "E"}, F::Listed},
    {kGuitar, "G 6th", "string6gG6", L::Six, {"E", "B", "G", "D", "G", "D"}, F::Listed},
    {kGuitar, "C 6th", "string6gC6", L::Six, {"E", "A", "G", "C", "G", "C"}, F::Listed},
    {kGuitar, "Low C", "string6glowc", L::Six, {"D", "A", "G", "D", "G", "C"}, F::Listed},
    {kGuitar, "Open E", "string6gopene2", L::Six, {"E", "B", "G#", "E", "B", "E"}, F::Listed},
    {kGuitar, "Standard -1", "string6gm1", L::Six, {"D#", "A#", "F#", "C#", "G#", "D#"}, F::Listed},
    {kGuitar, "Standard -2", "string6gm2", L::Six, {"D", "A", "F", "C", "G", "D"}, F::Listed},
    {kGuitar, "Standard -3", "string6gm3", L::Six, {"C#", "G#", "E", "B", "F#", "C#"}, F::Listed},
    {kGuitar, "Standard -4", "string6gm4", L::Six, {"C", "G", "D#", "A#", "F", "C"}, F::Listed},
    {kGuitar, "Soprano Guitar", "string6gsoprano", L::Six, {"E", "B", "G", "D", "A", "E"}, F::Listed},
    {kGuitar, "Alto Guitar", "string6galto", L::Six, {"B", "F#", "D", "A", "E", "B"}, F::Listed},
    {kGuitar, "Tenor Guitar 1 GDAE", "string4gt1", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kGuitar, "Tenor Guitar 2 DGBE", "string4gt2", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kGuitar, "Treble Guitar", "string6gtreble", L::Six, {"A", "E", "C", "G", "D", "A"}, F::Listed},
    {kGuitar, "Baritone Guitar", "string6gbari", L::Six, {"A", "E", "C", "G", "D", "A"}, F::Listed},
    {kGuitar, "Bass Guitar", "string6gbass", L::Six, {"B", "F#", "D", "A", "E", "B"}, F::Listed},
    {kGuitar, "Contra Guitar", "string6gcontrag", L::Six, {"E", "B", "G", "D", "A", "E"}, F::Listed},
    {kGuitar, "Contra Bass", "string6gcontrab", L::Six, {"E", "B", "G", "D", "A", "E"}, F::Listed},
    {kGuitar, "Terz Guitar", "string6gterz", L::Six, {"G", "D", "A#", "F", "C", "G"}, F::Listed},
    {kGuitar, "Lute Guitar Tuning", "string6glute", L::Six, {"E", "B", "F#", "D", "A", "E"}, F::Listed},
    {kGuitar, "Requinto  G tuning", "string6greqg", L::Six, {"G", "D", "A#", "F", "C", "G"}, F::Listed},
    {kGuitar, "Requinto  A tuning", "string6greqa", L::Six, {"A", "E", "C", "G", "D", "A"}, F::Listed},
    {kGuitar, "Quint Guitar", "string6quint", L::Six, {"B", "F#", "D", "A", "E", "B"}, F::Listed},
    {kGuitar, "Vihuelita", "string6gvih", L::Five, {"", "G", "D", "A#", "F", "C"}, F::Listed},
    {kGuitar, "Tiple 1  DGBE", "string4gtip1", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kGuitar, "Tiple 2  CEAD", "string4gtip2", L::Four, {"", "", "D", "A", "E", "C"}, F::Listed},
    {kGuitar, "Tiple 3  ADF#B", "string4gtip3", L::Four, {"", "", "B", "F#", "D", "A"}, F::Listed},
    {kBass, "4 string normal EADG", "bstring4n1", L::Four, {"", "", "G", "D", "A", "E"}, F::Standard},
    {kBass, "4 string tenor ADGC", "bstringn2", L::Four, {"", "", "C", "G", "D", "A"}, F::Listed},
    {kBass, "4 string Drop D  DADG", "bstring4dropd", L::Four, {"", "", "G", "D", "A", "D"}, F::Listed},
    {kBass, "4 string Drop D,G  DGDG", "bstring4dropdg", L::Four, {"", "", "G", "D", "G", "D"}, F::Listed},
    {kBass, "5 string normal BEADG", "bstring5n1", L::Five, {"", "G", "D", "A", "E", "B"}, F::Listed},
    {kBass, "5 string higher EADGC", "bstring5n2", L::Five, {"", "C", "G", "D", "A", "E"}, F::Listed},
    {kBass, "5 string guitar EADGB", "bstring5n3", L::Five, {"", "B", "G", "D", "A", "E"}, F::Standard},
    {kBass, "6 string normal BEADGC", "bstring6n1", L::Six, {"C", "G", "D", "A", "E", "B"}, F::Listed},
    {kBass, "6 string guitar EADGBE", "bstring6n2", L::Six, {"E", "B", "G", "D", "A", "E"}, F::Standard},
    {kBass, "6 string B top  BEADGB", "bstring6nbt", L::Six, {"B", "G", "D", "A", "E", "B"}, F::Listed},
    {kUkulele, "Standard Tuning", "string4uc", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kUkulele, "C tuning", "string4uc", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kUkulele, "G tuning", "string4ug", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kUkulele, "D tuning", "string4ud", L::Four, {"", "", "B", "F#", "D", "A"}, F::Listed},
    {kUkulele, "Soprano Ukulele", "string4uc", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kUkulele, "Concert Ukulele", "string4uc", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kUkulele, "Tenor Ukulele", "string4uc", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kUkulele, "Baritone Ukulele", "string4ug", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kBanjo, "5 string normal", "string5bg", L::Banjo, {"", "D", "B", "G", "D", "G"}, F::Listed},
    {kBanjo, "5 string G Major", "string5bg", L::Banjo, {"", "D", "B", "G", "D", "G"}, F::Listed},
    {kBanjo, "5 string G minor", "string5bgmin", L::Banjo, {"", "D", "A#", "G", "D", "G"}, F::Listed},
    {kBanjo, "5 string G modal", "string5bgmod", L::Banjo, {"", "D", "C", "G", "D", "G"}, F::Listed},
    {kBanjo, "5 string D Major", "string5bdmaj", L::Banjo, {"", "D", "A", "F#", "D", "F#"}, F::Listed},
    {kBanjo, "5 string D Major A low", "string5bdmaja", L::Banjo, {"", "D", "A", "F#", "D", "A"}, F::Listed},
    {kBanjo, "5 string D minor", "string5bdmin", L::Banjo, {"", "D", "A", "F", "D", "A"}, F::Listed},
    {kBanjo, "5 string C tuning", "string5bc", L::Banjo, {"", "D", "B", "G", "C", "G"}, F::Listed},
    {kBanjo, "5 string Double C", "string5bc2", L::Banjo, {"", "D", "C", "G", "C", "G"}, F::Listed},
    {kBanjo, "4 string normal, Jazz", "string4bn", L::Four, {"", "", "D", "B", "G", "C"}, F::Listed},
    {kBanjo, "4 string Chicago tune", "string4bchi", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kBanjo, "4 string Celtic tune", "string4bcel", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kBanjo, "Banjo Mandolin", "string4bman", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kBanjo, "Banjo Ukulele", "string4buke", L::Four, {"", "", "A", "E", "C", "G"}, F::Listed},
    {kMandolin, "Standard Tuning", "string4ms", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Mandola  CGDA", "string4mola", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kMandolin, "Octave Mandolin  GDAE", "string4moct", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Mando - Cello  CGDA", "string4mcello", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kMandolin, "Bouzouki 1  DADA", "string4mbouz1", L::Four, {"", "", "A", "D", "A", "D"}, F::Listed},
    {kMandolin, "Bouzouki 2  DGBE", "string4mbouz2", L::Four, {"", "", "E", "B", "G", "D"}, F::Listed},
    {kMandolin, "Bouzouki 3  GDAE", "string4mbouz3", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Bouzouki 4  DAFC", "string4mbouz4", L::Four, {"", "", "C", "F", "A", "D"}, F::Listed},
    {kMandolin, "Bouzouki 5  GDAD", "string4mbouz5", L::Four, {"", "", "D", "A", "D", "G"}, F::Listed},
    {kMandolin, "Bouzouki 6  ADAD", "string4mbouz6", L::Four, {"", "", "D", "A", "D", "A"}, F::Listed},
    {kMandolin, "Bouzouki 7  DAEA", "string4mbouz7", L::Four, {"", "", "A", "E", "A", "D"}, F::Listed},
    {kMandolin, "Bouzouki 8  ADAE", "string4mbouz8", L::Four, {"", "", "E", "A", "D", "A"}, F::Listed},
    {kMandolin, "Cittern normal  GDAE", "string4mcit1", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Cittern Open G  DGCD", "string4mcit2", L::Four, {"", "", "D", "C", "G", "D"}, F::Listed},
    {kMandolin, "Cittern  3   DGCD", "string4mcit3", L::Four, {"", "", "D", "C", "G", "D"}, F::Listed},
    {kMandolin, "Cittern  4   ADAD", "string4mcit4", L::Four, {"", "", "D", "A", "D", "A"}, F::Listed},
    {kMandolin, "Cittern  5   ADAE", "string4mcit5", L::Four, {"", "", "E", "A", "D", "A"}, F::Listed},
    {kMandolin, "Cittern  6   DAEA", "string4mcit6", L::Four, {"", "", "A", "E", "A", "D"}, F::Listed},
    {kMandolin, "Cittern  7   GCGC", "string4mcit7", L::Four, {"", "", "C", "G", "C", "G"}, F::Listed},
    {kMandolin, "Cittern  8   GDGD", "string4mcit8", L::Four, {"", "", "D", "G", "D", "G"}, F::Listed},
    {kMandolin, "Cittern  9   CGDAE", "string4mcit9", L::Five, {"", "E", "A", "D", "G", "C"}, F::Listed},
    {kMandolin, "Cittern  10   DGDAD", "string4mcit10", L::Five, {"", "D", "A", "D", "G", "D"}, F::Listed},
    {kMandolin, "Cittern  11   DGDGD", "string4mcit11", L::Five, {"", "D", "G", "D", "G", "D"}, F::Listed},
    {kMandolin, "Cittern  12   DADAD", "string4mcit12", L::Five, {"", "D", "A", "D", "A", "D"}, F::Listed},
    {kMandolin, "Cittern  13   DAEAE", "string4mcit13", L::Five, {"", "E", "A", "E", "A", "D"}, F::Listed},
    {kMandolin, "Cittern  14   GDAEA", "string4mcit14", L::Five, {"", "A", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Cittern  15   GDAEB", "string4mcit15", L::Five, {"", "B", "E", "A", "D", "G"}, F::Listed},
    {kMandolin, "Cittern  16   GDADA", "string4mcit16", L::Five, {"", "A", "D", "A", "D", "G"}, F::Listed},
    {kMandolin, "Cittern  17   GDADG", "string4mcit17", L::Five, {"", "G", "D", "A", "D", "G"}, F::Listed},
    {kMandolin, "Cittern  18   ADADA", "string4mcit18", L::Five, {"", "A", "D", "A", "D", "A"}, F::Listed},
    {kViolin, "Violin (or Fiddle)", "string4vnorm", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kViolin, "Viola", "string4viola", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kViolin, "Cello", "string4vcello", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kViolin, "Soprano Violin", "string4vsoprano", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kViolin, "Treble Violin", "string4vtreble", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kViolin, "Tenor Violin", "string4vtenor", L::Four, {"", "", "E", "A", "D", "G"}, F::Listed},
    {kViolin, "Baritone Violin", "string4vbaritone", L::Four, {"", "", "A", "D", "G", "C"}, F::Listed},
    {kViolin, "Bass Violin", "string4vbass", L::Four, {"", "", "G", "D", "A", "E"}, F::Listed},
    {kViolin, "Double Bass", "string4vbass", L::Four, {"", "", "G", "D", "A", "E"}, F::Listed},
    {kViolin, "Contrabass", "string4vbass", L::Four, {"", "", "G", "D", "A", "E"}, F::Listed},
    {kViolin, "Bass (Bull) Fiddle", "string4vbass", L::Four, {"", "", "G", "D", "A", "E"}, F::Listed},
    {kViolin, "Viol   Treble", "stringvvioltreb", L::Six, {"D", "A", "E", "C", "G", "D"}, F::Listed},
    {kViolin, "Viol   Tenor", "stringvvioltenor", L::Six, {"G", "D", "A", "F", "C", "G"}, F::Listed},
    {kViolin, "Viol   Bass", "stringvviolbass", L::Six, {"D", "A", "E", "C", "G", "D"}, F::Listed},
    {kSteel, "Open G", "stringsdopeng", L::Six, {"D", "B", "G", "D", "B", "G"}, F::Listed},
    {kSteel, "Open A", "stringsdopena", L::Six, {"E", "C#", "A", "E", "C#", "A"}, F::Listed},
    {kSteel, "Open E", "stringsdopene", L::Six, {"E", "B", "G#", "E", "B", "E"}, F::Listed},
    {kSteel, "Open D", "stringsdopend", L::Six, {"D", "A", "F#", "D", "A", "D"}, F::Listed},
    {kSteel, "C 6th", "stringsdc61", L::Six, {"E", "C", "G", "E", "C", "A"}, F::Listed},
    {kSteel, "C 6th 2", "stringsdc62", L::Six, {"E", "C", "A", "G", "C", "G"}, F::Listed},
    {kSteel, "G 6th", "stringsdg61", L::Six, {"D", "B", "G", "E", "B", "G"}, F::Listed},
    {kSteel, "G 6th 2", "stringsdg62", L::Six, {"B", "G", "E", "D", "B", "G"}, F::Listed},
    {kSteel, "Low Bass A, Hawaiian A", "stringsdlba", L::Six, {"E", "C#", "A", "E", "A", "E"}, F::Listed},
    {kSteel, "Low Bass G", "stringsdlbg", L::Six, {"D", "B", "G", "D", "G", "D"}, F::Listed},
    {kSteel, "E minor 7th 1", "stringsdemin1", L::Six, {"E", "B", "G", "D", "B", "E"}, F::Listed},
    {kSteel, "E minor 7th 2", "stringsdemin2", L::Six, {"D", "B", "G", "D", "B", "E"}, F::Listed},
    {kLute, "Lute new  GCFADG", "stringsln", L::Six, {"G", "D", "A", "F", "C", "G"}, F::Listed},
    {kLute, "Lute sharp  GCFACE", "stringslsh", L::Six, {"E", "C", "A", "F", "C", "G"}, F::Listed},
    {kLute, "Lute Flat  GCFG#CD#", "stringslflat", L::Six, {"D#", "C", "G#", "F", "C", "G"}, F::Listed},
    {kLute, "Accord Nouveau ADFADF", "stringslacn", L::Six, {"F", "D", "A", "F", "D", "A"}, F::Listed},
    {kLute, "Oud Standard DGADGC", "stringson", L::Six, {"C", "G", "D", "A", "G", "D"}, F::Listed},
    {kLute, "Oud classical ADEADG", "stringsocl", L::Six, {"G", "D", "A", "E", "D", "A"}, F::Listed},
    {kLute, "Oud new  F#BEADG", "stringsonew", L::Six, {"G", "D", "A", "E", "B", "F#"}, F::Listed},
    {kLute, "Oud Turk-Arm EABEAD", "stringsota1", L::Six, {"D", "A", "E", "B", "A", "E"}, F::Listed},
    {kLute, "Oud Turk-Arm 2 C#F#BEAD", "stringsota2", L::Six, {"D", "A", "E", "B", "F#", "C#"}, F::Listed},
    {kLute, "Cumbus  DEADGC", "stringscum", L::Six, {"C", "G", "D", "A", "E", "D"}, F::Listed},
};
// clang-format on

}  // namespace

// The custom family stands in this list without a row in kPresets, so a caller has to test for it
// by name to tell it from an unknown text. A new family needs a larger kFamilyCount, an entry here
// and its own run of rows.
const std::array<std::string_view, kFamilyCount> kFamilies = {
    kGuitar, kBass, kUkulele, kBanjo, kMandolin, kViolin, kSteel, kLute, kCustomFamily};

// Returns a view of the table and copies no rows. For the BASS key the first match is index 38,
// after the 38 guitar rows, and the first different row is index 48, the first ukulele, which
// gives a span of ten presets. A second run of the same family further down would be left out.
std::span<const Preset> presetsOf(std::string_view family) {
    // Case and blanks count in this comparison, so GUITAR without its leading blanks matches no
    // row.
    const auto sameFamily = [family](const Preset& p) { return p.family == family; };
    // For an unknown family this search stops at the table's end, which is still a valid start for
    // the next search and leads to an empty span.
    const auto* first = std::find_if(std::begin(kPresets), std::end(kPresets), sameFamily);
    // The search starts at first, not at the top of the table, because the end wanted is the first
    // row of another family after the run has begun. The lute rows come last, so for them this is
    // the table's end.
    const auto* last = std::find_if_not(first, std::end(kPresets), sameFamily);
    // The row at last is not included, so equal pointers mean no presets; namesfamily relies on
    // that to tell a family name from other text.
    return {first, last};
}

// Narrows by family before comparing tuning texts, because texts repeat between families: Standard
// Tuning is A, E, C, G for a ukulele and E, A, D, G for a mandolin.
const Preset* findPreset(std::string_view family, std::string_view listText) {
    for (const Preset& p : presetsOf(family)) {
        // The first match wins, so a list text repeated within one family would hide the later
        // row. p must stay a reference: the address of a copy would dangle after the return.
        if (p.listText == listText) return &p;
    }
    // A null result is an ordinary outcome, for instance with a half-typed tuning text, and
    // gettuning then leaves the notes as they are.
    return nullptr;
}

}  // namespace strings
