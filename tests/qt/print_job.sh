#!/bin/sh
# The real print job, end to end: a private CUPS daemon with a cups-pdf printer as the default
# prints the chord page that harmovel_print_job clicks together, and the PDF that arrives must
# hold the page's lines with their margins, in a fixed-pitch font, on the printer's own paper
# (Letter), from a job titled "harmovel chords". Then, with no CUPS server at
# all, the same page is saved as a PDF through the program's save dialog and checked alike.
# Usage: print_job.sh PATH-TO-HARMOVEL_PRINT_JOB. Exit 77: skipped (tools or daemon missing).
set -u

job=${1:?usage: print_job.sh PATH-TO-HARMOVEL_PRINT_JOB}

skip() {
    echo "print_job: skipped: $*"
    exit 77
}
fail() {
    echo "print_job: $*"
    exit 1
}

for tool in cupsd lpadmin lpstat pdftotext pdffonts pdfinfo; do
    command -v "$tool" >/dev/null 2>&1 ||
        skip "$tool is missing (cups-daemon cups-client poppler-utils)"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -e "$backend" ] && [ -e "$ppd" ] || skip "cups-pdf is missing (printer-driver-cups-pdf)"
# cups-pdf runs only as root and writes into the home of the job's user.
[ "$(id -u)" = 0 ] || skip "the PDF printer needs a daemon started as root"
home=$(getent passwd "$(id -un)" | cut -d: -f6)
out="$home/PDF"

work=$(mktemp -d)
daemon=
cleanup() {
    [ -n "$daemon" ] && kill "$daemon" 2>/dev/null && wait "$daemon" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/run"
chmod 755 "$work" "$work/spool"
cat >"$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
CONF
cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
daemon=$!
export CUPS_SERVER="$work/cups.sock"
up=
for _ in $(seq 1 50); do
    lpstat -r >/dev/null 2>&1 && up=1 && break
    kill -0 "$daemon" 2>/dev/null || break
    sleep 0.2
done
[ -n "$up" ] || skip "the CUPS daemon did not start: $(cat "$work/log/cupsd.out")"
# The scheduler may answer before it takes administration requests: try for a few seconds.
added=
for _ in $(seq 1 25); do
    lpadmin -p HarmovelPDF -E -v cups-pdf:/ -P "$ppd" 2>"$work/log/lpadmin.err" && added=1 && break
    sleep 0.2
done
[ -n "$added" ] || fail "cannot add the PDF printer: $(cat "$work/log/lpadmin.err")"
lpadmin -d HarmovelPDF || fail "cannot make the PDF printer the default"
# The printer's own paper is Letter, which is no toolkit's or locale's default here.
lpadmin -p HarmovelPDF -o PageSize=Letter || fail "cannot give the PDF printer Letter paper"

# The page's lines as pdftotext -layout reads them back: the words of every line, and the second
# diagram of the row starting in one column on all six string lines (the columns stand straight).
cat >"$work/want.txt" <<'PAGE'
Chords: GUITAR, Standard 6 or 12 string, Right Hand view
C major G major
C E G G B D
E *|-|-|+| E -|-|-|*|-|
B -|*|-|-| B *|-|-|+|-|
G *|-|-|-| G *|-|-|-|+|
D -|-|*|-| D *|-|-|-|-|
A -|-|-|*| A -|-|*|-|-|
E *|-|-|+| E -|-|-|*|-|
0 1 2 3 0 1 2 3 4
PAGE
lines() {
    pdftotext -layout "$1" - | sed 's/[[:space:]]*$//' | grep -v -E '^$|^ *[0-9]+$'
}
check() {
    pdf=$1
    lines "$pdf" | sed -e 's/^ *//' -e 's/  */ /g' >"$work/got.txt" || fail "cannot read $pdf"
    diff -u "$work/want.txt" "$work/got.txt" || fail "$pdf does not hold the page"
    columns=$(lines "$pdf" | sed -n '4,9p' | awk '{ print index($0, " " $3) }' |
        sort -u | wc -l)
    [ "$columns" = 1 ] || fail "the diagrams of $pdf do not stand in straight columns"
    pdffonts "$pdf" | grep -qi -E 'courier|mono' || fail "$pdf is not set in a fixed-pitch font"
    echo "print_job: $pdf holds the page"
}

# cups-pdf renders the job again through ghostscript, whose fonts pdftotext cannot decode: its
# PDF must hold one page with the page's ten lines of text and nothing else.
check_printed() {
    pdf=$1
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
    [ "$pages" = 1 ] || fail "$pdf has $pages pages"
    pdfinfo "$pdf" | grep -q -E '^Page size: +612 x 792 pts' ||
        fail "$pdf is not on the printer's Letter paper: $(pdfinfo "$pdf" | grep '^Page size')"
    count=$(lines "$pdf" | wc -l)
    [ "$count" = 10 ] || fail "$pdf holds $count lines of text, not 10"
    echo "print_job: $pdf arrived through the PDF printer"
}

mkdir -p "$out" "$work/start"
# The program starts in a directory with its data file, as a desktop start does.
printf 'Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n' >"$work/start/harmovel.txt"
cd "$work/start"
touch "$work/before"
QT_QPA_PLATFORM=offscreen timeout 30 "$job" || fail "the print job failed"
pdf=
for _ in $(seq 1 100); do
    pdf=$(find "$out" -name '*.pdf' -newer "$work/before" 2>/dev/null | head -n 1)
    # The file is whole once the queue has finished the job.
    [ -n "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
    sleep 0.2
done
[ -n "$pdf" ] || fail "no PDF arrived in $out: $(tail -n 5 "$work/log/error_log")"
# cups-pdf names its file after the job's title.
case "$(basename "$pdf")" in
*harmovel_chords*) ;;
*) fail "the print job is not titled \"harmovel chords\": it arrived as $(basename "$pdf")" ;;
esac
cp "$pdf" "$work/printed.pdf"
rm -f "$pdf"
check_printed "$work/printed.pdf"

# No printer: a server that does not exist has none.
CUPS_SERVER="$work/none.sock" QT_QPA_PLATFORM=offscreen timeout 30 "$job" "$work/saved.pdf" ||
    fail "the job without a printer failed"
[ -s "$work/saved.pdf" ] || fail "no PDF was saved through the dialog"
check "$work/saved.pdf"
pdfinfo "$work/saved.pdf" | grep -q -E '^Title: +harmovel chords$' ||
    fail "the saved PDF is not titled \"harmovel chords\""
# For a look at the pages: HARMOVEL_KEEP_PDF=DIR keeps both PDFs there.
[ -n "${HARMOVEL_KEEP_PDF:-}" ] && cp "$work/printed.pdf" "$work/saved.pdf" "$HARMOVEL_KEEP_PDF"
echo "print_job: passed"
exit 0
