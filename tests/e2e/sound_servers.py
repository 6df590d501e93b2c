#!/usr/bin/python3
"""The program's sound and MIDI input on real audio servers, no sound card needed.

  pulse   a private PulseAudio with a null sink; the program in a real X window plays A major
          with F5, F6 and F7, and the sink's monitor, recorded, must hold the chord, its notes
          one after another and the guitar's strings in order.
  jack    the same through a JACK server with its dummy driver, recorded by a JACK client; then
          the server stopped and started again, F5: heard again.
  sticky  no server at the first F5 (the program says so), the server started, F5 again: heard;
          the server stopped and started again, F5: heard again.
  midi    a JACK MIDI source plays into the virtual port "harmovel"; the window's readouts are
          read back by harmovel_midi_window.

Usage: sound_servers.py MODE BUILD-DIR
Exit 77: skipped, where a server or a tool cannot start; under CI=true that is a failure.
"""

import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
RATE = 44100
DEADLINE = 60.0  # seconds for any one state to be reached: the CI machine may be slow


def say(text):
    print(f"sound_servers: {text}", flush=True)


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(what, condition, deadline=DEADLINE):
    """Polls until condition() is true; a Failure naming `what` after the deadline."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise Failure(f"{what}: not within {deadline:.0f} s")
        time.sleep(0.02)


def frequency(key):
    return 440.0 * 2.0 ** ((key - 69) / 12.0)


# ---------------------------------------------------------------------------------------------
# What the recordings must hold.

def level(np, audio, first, n, f):
    """The Hann-windowed magnitude of one frequency over audio[first:first + n]."""
    part = audio[first:first + n]
    window = np.hanning(len(part))
    t = np.arange(len(part)) / RATE
    return abs(np.sum(part * window * np.exp(-2j * np.pi * f * t)))


def onsets(np, audio, keys):
    """Where each key's fundamental first reaches half its greatest strength, in ms."""
    window, hop = 2048, 88  # 46 ms windows, 2 ms apart
    found = []
    for key in keys:
        f = frequency(key)
        levels = [level(np, audio, at, window, f) for at in range(0, len(audio) - window, hop)]
        peak = max(levels)
        first = next(i for i, v in enumerate(levels) if v >= 0.5 * peak)
        found.append(first * hop * 1000.0 / RATE)
    return found


def check_chord(np, audio, keys):
    """Each fundamental within 3 dB of the strongest peak of the spectrum, from 0.1 s to 0.6 s."""
    part = audio[RATE // 10:RATE // 10 + RATE // 2]
    # Padded eightfold, so that a peak between two bins is not read low.
    spectrum = abs(np.fft.rfft(part * np.hanning(len(part)), 8 * len(part)))
    bins = np.fft.rfftfreq(8 * len(part), 1.0 / RATE)
    audible = (bins > 50) & (bins < 4000)
    strongest = spectrum[audible].max()
    say(f"F5: the strongest peak at {bins[audible][spectrum[audible].argmax()]:.1f} Hz")
    for key in keys:
        f = frequency(key)
        near = (bins > f * 0.98) & (bins < f * 1.02)
        db = 20 * np.log10(spectrum[near].max() / strongest)
        say(f"F5: {f:.1f} Hz at {db:.1f} dB of the strongest peak")
        if db < -3.0:
            raise Failure(f"F5: the fundamental {f:.1f} Hz lies {-db:.1f} dB below the strongest")


def check_in_order(what, times, least, most):
    say(f"{what}: onsets " + ", ".join(f"{t:.0f}" for t in times) + " ms")
    for a, b in zip(times, times[1:]):
        if not least <= b - a <= most:
            raise Failure(f"{what}: onsets {a:.0f} and {b:.0f} ms are not {least}-{most} ms apart")


# The chord played: A major, clicked on the keys A, C# and E, sounds as C#4 E4 A4 on the piano;
# with the test's SoundFont its three fundamentals stand within 2.2 dB of the strongest peak.
CHORD_CLICKS = (9, 1, 4)
PIANO = [61, 64, 69]
# Standard guitar, A major in the open window: the lowest mark on each string, low E first, and
# the strings whose fundamental no lower string's overtone covers (E3, A3 and E4 are octaves).
GUITAR = [40, 45, 52, 57, 61, 64]
GUITAR_PLAIN = [0, 1, 4]


def check_strum(np, audio):
    """The plain strings begin in string order, each 30 ms after the string before it."""
    times = onsets(np, audio, [GUITAR[i] for i in GUITAR_PLAIN])
    say("F7: onsets " + ", ".join(f"{t:.0f}" for t in times) + " ms")
    for (a, i), (b, j) in zip(zip(times, GUITAR_PLAIN), zip(times[1:], GUITAR_PLAIN[1:])):
        if not 5 <= b - a <= 30 * (j - i) + 40:
            raise Failure(f"F7: strings {i + 1} and {j + 1} begin {b - a:.0f} ms apart, "
                          f"not about {30 * (j - i)} ms")


def check_phrases(np, recordings):
    chord, turn, strum = recordings
    check_chord(np, chord, PIANO)
    check_in_order("F6", onsets(np, turn, PIANO), 350, 550)
    check_strum(np, strum)


# ---------------------------------------------------------------------------------------------
# The servers, the X server and the program.

class Session:
    def __init__(self, build):
        self.build = build
        self.work = tempfile.mkdtemp(prefix="harmovel-sound-")
        self.processes = []
        self.env = dict(os.environ)
        for name in ("PULSE_SERVER", "PULSE_SINK", "JACK_DEFAULT_SERVER", "DISPLAY",
                     "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SDL_AUDIODRIVER"):
            self.env.pop(name, None)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = runtime
        self.env["HOME"] = os.path.join(self.work, "home")
        os.mkdir(self.env["HOME"])
        # No PulseAudio starts of itself; the JACK server has a name of this test's own.
        client_conf = os.path.join(self.work, "client.conf")
        with open(client_conf, "w") as f:
            f.write("autospawn = no\n")
        self.env["PULSE_CLIENTCONFIG"] = client_conf
        self.env["JACK_DEFAULT_SERVER"] = "harmovel-" + os.path.basename(self.work)
        self.env["JACK_NO_START_SERVER"] = "1"
        here = os.path.dirname(os.path.abspath(__file__))
        self.env["LSAN_OPTIONS"] = (f"suppressions={here}/../qt/lsan.supp:print_suppressions=0")
        self.start_dir = os.path.join(self.work, "start")
        os.mkdir(self.start_dir)
        with open(os.path.join(self.start_dir, "harmovel.txt"), "wb") as f:
            f.write(b"Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n")

    def spawn(self, args, **kw):
        log = open(os.path.join(self.work, os.path.basename(args[0]) + ".log"), "ab")
        kw.setdefault("stdout", log)
        kw.setdefault("stderr", subprocess.STDOUT)
        p = subprocess.Popen(args, env=self.env, start_new_session=True, **kw)
        self.processes.append(p)
        return p

    def log(self, name):
        try:
            with open(os.path.join(self.work, name + ".log"), "rb") as f:
                return f.read().decode(errors="replace")[-3000:]
        except OSError:
            return ""

    def close(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(timeout=20)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    # The X server, on a display number it picks itself, else on one of a few chosen at random:
    # where another machine's X server shares the abstract socket names, the number it picks
    # may answer as someone else's.
    def start_x(self):
        if not shutil.which("Xvfb") or not shutil.which("xdotool"):
            raise Skip("Xvfb or xdotool is missing (xvfb, xdotool)")
        for attempt in range(6):
            read, write = os.pipe()
            chosen = [] if attempt == 0 else [f":{random.randrange(100, 900)}"]
            server = self.spawn(["Xvfb", *chosen, "-displayfd", str(write), "-screen", "0",
                                 "1280x1024x24", "-nolisten", "tcp"], pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as f:
                display = f.readline().strip()
            if display:
                self.env["DISPLAY"] = ":" + display
                answer = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env,
                                        capture_output=True, text=True).stdout.split()
                if answer == ["1280", "1024"]:
                    return
            os.killpg(server.pid, signal.SIGTERM)
            server.wait()
        raise Skip("Xvfb did not start")

    def start_pulse(self):
        if not shutil.which("pulseaudio") or not shutil.which("parec"):
            raise Skip("PulseAudio is missing (pulseaudio, pulseaudio-utils)")
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "pulse", "native")
        self.pulse = self.spawn([
            "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
            "--disable-shm", "-L", f"module-null-sink sink_name=harmovel_test rate={RATE}",
            "-L", f"module-native-protocol-unix auth-anonymous=1 socket={socket}"])

        def up():
            if self.pulse.poll() is not None:
                raise Skip("PulseAudio did not start: " + self.log("pulseaudio"))
            return subprocess.run(["pactl", "info"], env=self.env, capture_output=True).returncode == 0
        wait_for("PulseAudio answers", up)

    def start_jack(self):
        if not shutil.which("jackd"):
            raise Skip("JACK is missing (jackd1)")
        self.jackd = self.spawn(["jackd", "--no-realtime", "-n", self.env["JACK_DEFAULT_SERVER"],
                                 "-t", "10000", "-d", "dummy", "-r", str(RATE), "-p", "256"])
        import jack
        jack.set_error_function(lambda message: None)  # "cannot connect" while it starts

        def up():
            if self.jackd.poll() is not None:
                raise Skip("the JACK server did not start: " + self.log("jackd"))
            try:
                return jack.Client("harmovel-test-probe", no_start_server=True,
                                   servername=self.env["JACK_DEFAULT_SERVER"])
            except jack.JackError:
                return None
        probe = wait_for("the JACK server answers", up)
        probe.close()

    def write_settings(self, output=""):
        # The recordings are judged against the balance of one SoundFont's piano and guitar.
        font = "/usr/share/sounds/sf2/TimGM6mb.sf2"
        if not os.path.exists(font):
            raise Skip(f"{font} is missing (timgm6mb-soundfont)")
        with open(os.path.join(self.start_dir, "harmovel.ini"), "w") as f:
            f.write(f"[sound]\nsoundfont={font}\noutput={output}\n")

    # The program, started in its start-up directory; its main window once it shows.
    def start_program(self, output=""):
        self.write_settings(output)
        program = os.path.join(self.build, "app", "harmovel")
        self.program = self.spawn([program], cwd=self.start_dir)
        self.main = wait_for("the main window shows", lambda: self.window("keyboard and strings"))

    def window(self, name):
        self.alive()
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name],
                             env=self.env, capture_output=True, text=True).stdout.split()
        return out[0] if out else None

    def alive(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended with status {self.program.returncode}:\n"
                          + self.log("harmovel"))

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    # A click in the middle of a control of the main window, as its design places it.
    def click(self, control, index):
        geometry = os.path.join(self.build, "tests", "harmovel_geometry")
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.main],
                             env=self.env, capture_output=True, text=True, check=True).stdout
        g = dict(line.split("=") for line in out.split())
        _, form_height = map(int, subprocess.run([geometry, "harmovel"], capture_output=True,
                                                 text=True, check=True).stdout.split())
        left, top, width, height = map(int, subprocess.run(
            [geometry, "harmovel", control, str(index)], capture_output=True, text=True,
            check=True).stdout.split())
        # No window manager: the window is its client area with the menu bar above it.
        top0 = int(g["Y"]) + int(g["HEIGHT"]) - form_height
        self.xdotool("mousemove", str(int(g["X"]) + left + width // 2),
                     str(top0 + top + height // 2), "click", "1")

    def choose_chord(self):
        for key in CHORD_CLICKS:
            self.click("key", key)

    def press(self, key):
        # The keys go where the pointer is: over the main window, after the clicks.
        self.xdotool("windowfocus", self.main)
        self.xdotool("key", key)


# ---------------------------------------------------------------------------------------------
# Recorders: the sink's monitor through parec, or a JACK client's input port.

class Recording:
    """Samples as they arrive, mono float, and the phrases cut out of them."""

    def __init__(self, np):
        self.np = np
        self.threshold = 0.01

    def sounding(self, since):
        x = self.samples()[since:]
        loud = self.np.nonzero(abs(x) > self.threshold)[0]
        return since + int(loud[0]) if len(loud) else None

    def silent_end(self):
        """The recording's last 200 ms are silent (the previous phrase has died away)."""
        x = self.samples()
        return len(x) > RATE // 5 and abs(x[-RATE // 5:]).max() < self.threshold * 0.5

    def gap(self, cut):
        """Where the sounding phrase holds a millisecond of silence, in ms, or None.

        The server fills what a late client did not deliver in time with silence: on a loaded
        machine that happens now and then, and it is no fault of the sound played."""
        quiet = abs(cut[RATE // 50:]) < 1e-4
        run = 0
        for i, q in enumerate(quiet):
            run = run + 1 if q else 0
            if run == RATE // 1000:
                return (i + RATE // 50) * 1000.0 / RATE
        return None

    def phrase(self, session, key, seconds):
        """Presses key once the recording is silent, and cuts the phrase it starts; again where
        the server lost samples of it."""
        for _ in range(8):
            wait_for("silence before " + key, self.silent_end)
            start = len(self.samples())
            session.press(key)
            onset = wait_for(key + " is heard", lambda: self.sounding(start))
            # A little before the onset, so the attack is whole; then the phrase's length.
            first = max(start, onset - RATE // 100)
            wait_for(key + " recorded",
                     lambda: len(self.samples()) >= first + int(seconds * RATE))
            session.alive()
            cut = self.samples()[first:first + int(seconds * RATE)]
            at = self.gap(cut)
            if at is None:
                return cut
            say(f"{key}: the server lost samples at {at:.0f} ms: played again")
        raise Failure(f"{key}: the server lost samples of every attempt")


class PulseRecording(Recording):
    def __init__(self, np, session):
        super().__init__(np)
        self.path = os.path.join(session.work, "monitor.raw")
        self.file = open(self.path, "wb")
        session.spawn(["parec", "-d", "harmovel_test.monitor", "--raw", "--format=s16le",
                       f"--rate={RATE}", "--channels=1", "--latency-msec=20"], stdout=self.file)

        self.reader = open(self.path, "rb")
        self.pending = b""
        self.recorded = np.zeros(0)

    def samples(self):
        # Only what came since the last look is read, so that polling costs little.
        data = self.pending + self.reader.read()
        whole = len(data) // 2 * 2
        self.pending = data[whole:]
        if whole:
            new = self.np.frombuffer(data[:whole], dtype="<i2").astype(self.np.float64) / 32768.0
            self.recorded = self.np.concatenate([self.recorded, new])
        return self.recorded


class JackRecording(Recording):
    def __init__(self, np, session):
        super().__init__(np)
        import jack
        self.jack = jack
        self.blocks = []
        self.follow = False  # connect the program's ports anew whenever they change
        self.joined = 0
        self.recorded = np.zeros(0)
        self.client = jack.Client("harmovel-recorder", no_start_server=True,
                                  servername=session.env["JACK_DEFAULT_SERVER"])
        self.port = self.client.inports.register("in")
        self.client.set_process_callback(self.process)
        self.client.activate()

    def process(self, frames):
        self.blocks.append(self.np.array(self.port.get_array(), dtype=self.np.float64))

    def connect(self):
        """Connects every audio output of the program's client, once they are there."""
        outputs = [p for p in self.client.get_ports(is_audio=True, is_output=True)
                   if p.name.startswith("harmovel:")]
        for p in outputs:
            if self.port not in self.client.get_all_connections(p):
                self.client.connect(p, self.port)
        return bool(outputs)

    def samples(self):
        if self.follow:
            self.connect()
        count = len(self.blocks)
        if count > self.joined:
            self.recorded = self.np.concatenate([self.recorded] + self.blocks[self.joined:count])
            self.joined = count
        return self.recorded

    def close(self):
        self.client.deactivate()
        self.client.close()


# ---------------------------------------------------------------------------------------------

def play_three(np, session, recording):
    session.choose_chord()
    return [recording.phrase(session, "F5", 0.7), recording.phrase(session, "F6", 1.5),
            recording.phrase(session, "F7", 0.6)]


def pulse(np, session):
    session.start_pulse()
    session.start_x()
    recording = PulseRecording(np, session)
    session.start_program()
    check_phrases(np, play_three(np, session, recording))


def jack_audio(np, session):
    session.start_jack()
    session.start_x()
    recording = JackRecording(np, session)
    try:
        session.start_program()
        session.choose_chord()
        # The program's JACK client comes with the first phrase: that one is recorded from its
        # second attempt on, once the ports are connected.
        session.press("F5")
        wait_for("the program's JACK ports appear", recording.connect)
        check_phrases(np, [recording.phrase(session, "F5", 0.7),
                           recording.phrase(session, "F6", 1.5),
                           recording.phrase(session, "F7", 0.6)])
    finally:
        recording.close()
    # The server goes away after it played, and comes back: F5 opens the output again.
    os.killpg(session.jackd.pid, signal.SIGTERM)
    session.jackd.wait(timeout=DEADLINE)
    session.start_jack()
    recording = JackRecording(np, session)
    # The program may open its output more than once while the old client's loss is reported.
    recording.follow = True
    try:
        session.press("F5")
        wait_for("the program's JACK ports appear again", recording.connect)
        check_chord(np, recording.phrase(session, "F5", 0.7), PIANO)
    finally:
        recording.close()


def sticky(np, session):
    session.start_x()
    # PulseAudio alone, so no other output of the machine can answer instead.
    session.start_program(output="pulseaudio")
    session.choose_chord()
    session.press("F5")
    box = wait_for("the notice that there is no sound output", lambda: session.window("^harmovel$"))
    session.xdotool("windowfocus", box, "key", "Return")
    wait_for("the notice closes", lambda: not session.window("^harmovel$"))
    session.start_pulse()
    recording = PulseRecording(np, session)
    chord = recording.phrase(session, "F5", 0.7)
    check_chord(np, chord, PIANO)
    if session.window("^harmovel$"):
        raise Failure("a second notice came though the sound was heard")
    # The server goes away after it played, and comes back: the next F5 is heard again.
    os.killpg(session.pulse.pid, signal.SIGTERM)
    session.pulse.wait(timeout=DEADLINE)
    session.start_pulse()
    recording = PulseRecording(np, session)
    check_chord(np, recording.phrase(session, "F5", 0.7), PIANO)


class MidiSource:
    """A JACK client with one MIDI output, connected to the program's virtual port."""

    def __init__(self, session):
        import jack
        self.client = jack.Client("harmovel-keys", no_start_server=True,
                                  servername=session.env["JACK_DEFAULT_SERVER"])
        self.out = self.client.midi_outports.register("out")
        self.queue = []
        self.client.set_process_callback(self.process)
        self.client.activate()
        target = wait_for("the virtual port on the JACK graph", lambda: [
            p for p in self.client.get_ports(is_midi=True, is_input=True)
            if p.name.startswith("harmovel") and p.name.endswith(":harmovel")])
        self.client.connect(self.out, target[0])

    def process(self, frames):
        self.out.clear_buffer()
        while self.queue:
            self.out.write_midi_event(0, self.queue.pop(0))

    def play(self, events):
        self.queue.extend(bytes(event) for event in events)

    def close(self):
        self.client.deactivate()
        self.client.close()


def midi(np, session):
    session.start_jack()
    session.start_x()
    window = session.spawn([os.path.join(session.build, "tests", "harmovel_midi_window"),
                            os.path.join(session.build, "lib", "harmovel", "harmovel-devices.so")],
                           cwd=session.start_dir, stdout=subprocess.PIPE, stderr=None, text=True)
    session.program = window

    def reached(number):
        line = window.stdout.readline().strip()
        if line != f"reached {number}":
            try:
                window.wait(timeout=DEADLINE * 2)
            except subprocess.TimeoutExpired:
                pass
            raise Failure(f"step {number} was not shown (the window said {line!r}, "
                          f"status {window.returncode})")
        say(f"MIDI step {number} shown")

    line = window.stdout.readline()
    if line.strip() != "virtual port open":
        raise Failure(f"the window did not open its virtual port: {line!r}")
    c_major = [(0x90, 60, 100), (0x90, 64, 100), (0x90, 67, 100)]
    source = MidiSource(session)
    try:
        for number, step in enumerate([
                c_major,
                [(0x80, 60, 0), (0x80, 64, 0), (0x80, 67, 0), (0x90, 62, 100)],
                [(0x80, 62, 0), (0xB0, 64, 127), (0x90, 57, 90), (0x90, 60, 90), (0x90, 64, 90),
                 (0x80, 57, 0), (0x80, 60, 0), (0x80, 64, 0), (0x90, 65, 90)]], 1):
            source.play(step)
            reached(number)
    finally:
        source.close()
    # The server stops: the program goes on and its MIDI list says the port is gone.
    os.killpg(session.jackd.pid, signal.SIGTERM)
    session.jackd.wait(timeout=DEADLINE)
    reached(4)
    # Back again: the virtual port can be chosen anew, and a keyboard is heard through it.
    session.start_jack()
    reached(5)
    source = MidiSource(session)
    try:
        source.play(c_major)
        reached(6)
        # The window now opens this source's own port, listed as "JACK: harmovel-keys:out".
        reached(7)
        source.play([(0x80, 60, 0), (0x80, 64, 0), (0x80, 67, 0), (0x90, 62, 100)])
        reached(8)
    finally:
        source.close()
    if window.wait(timeout=DEADLINE) != 0:
        raise Failure(f"the window ended with status {window.returncode}")


MODES = {"pulse": pulse, "jack": jack_audio, "sticky": sticky, "midi": midi}


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in MODES:
        print(__doc__, file=sys.stderr)
        return 2
    mode, build = sys.argv[1], os.path.abspath(sys.argv[2])
    ci = os.environ.get("CI") == "true"
    session = None
    try:
        try:
            import numpy
            if mode in ("jack", "midi"):
                import jack  # noqa: F401
        except ImportError as e:
            raise Skip(f"{e.name} is missing (python3-numpy, python3-jack-client)")
        session = Session(build)
        MODES[mode](numpy, session)
    except Skip as why:
        if ci:
            say(f"{mode}: FAILED: skipped under CI: {why}")
            return 1
        say(f"{mode}: skipped: {why}")
        return SKIPPED
    except Failure as why:
        say(f"{mode}: FAILED: {why}")
        if session:
            print(session.log("harmovel"))
        return 1
    finally:
        if session:
            session.close()
    say(f"{mode}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
