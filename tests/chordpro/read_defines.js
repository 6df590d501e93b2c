// Parses a ChordPro file with ChordSheetJS and prints each define line it read as
// "name|base fret|frets|fingers", frets and fingers separated by blanks, "x" for a muted string.
const fs = require('fs');
const { ChordProParser } = require('chordsheetjs');

const song = new ChordProParser().parse(fs.readFileSync(process.argv[2], 'latin1'));
const muted = (f) => (typeof f === 'number' && f >= 0 ? String(f) : 'x');
for (const line of song.lines) {
  for (const item of line.items) {
    const d = item.chordDefinition;
    if (!d) continue;
    console.log([d.name, d.baseFret, d.frets.map(muted).join(' '), d.fingers.join(' ')].join('|'));
  }
}
