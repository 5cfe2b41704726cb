#!/usr/bin/env python3
"""Start-up of the application with a saved session against a bare Qt Widgets window,
started the same way, side by side: medians, their ratio and peak memory.

Then, under Xvfb, the real executable with a session saved in its keychain against a bare
Qt Widgets window (bench/bare_window): from just before the process starts to its first
painted frame, which each logs; the time stamps come from QT_MESSAGE_PATTERN's boot clock
(the same monotonic clock as the driver's, to the millisecond). Peak memory is VmHWM then.
Skipped when Xvfb, dbus-run-session or gnome-keyring-daemon is missing.

usage: bench/startup.py [build dir, default build/ci] [runs, default 15] [another startup_probe to compare]
"""
import json, os, re, select, shutil, signal, statistics, subprocess, sys, tempfile, time, urllib.request

build = sys.argv[1] if len(sys.argv) > 1 else 'build/ci'
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
probe = os.path.join(build, 'bench', 'startup_probe')
# A probe built from another revision runs in the same loop, so both see the same machine load.
other = sys.argv[3] if len(sys.argv) > 3 else None
kinds = ('bare', 'app') + (('other',) if other else ())
server = subprocess.Popen([os.path.join(build, 'server', 'boss-server'), '--port', '0'],
                          stdout=subprocess.PIPE, text=True)
try:
    base = re.match(r'listening (\S+)', server.stdout.readline()).group(1)
    login = urllib.request.Request(base + '/marts/auth/login', method='POST',
                                   data=json.dumps({'login_id': 'demo', 'login_pw': 'demo1234'}).encode(),
                                   headers={'Content-Type': 'application/json'})
    token = json.load(urllib.request.urlopen(login))['token']
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get('QT_QPA_PLATFORM', 'offscreen'))
    results = {k: [] for k in kinds}
    memory = {k: [] for k in kinds}
    cpu = {k: [] for k in kinds}  # a probe from before this field prints none
    for _ in range(runs):
        for kind in kinds:
            args = [other if kind == 'other' else probe, 'app' if kind == 'other' else kind,
                    '--t0', str(time.monotonic_ns())]
            if kind != 'bare':
                args += ['--base', base, '--token', token]
            out = subprocess.run(args, env=env, capture_output=True, text=True, timeout=60).stdout
            m = re.search(r'shown_ms=([\d.]+) maxrss_kb=(\d+)', out)
            results[kind].append(float(m.group(1)))
            memory[kind].append(int(m.group(2)))
            c = re.search(r'cpu_ms=([\d.]+)', out)
            if c:
                cpu[kind].append(float(c.group(1)))
    bare, app = statistics.median(results['bare']), statistics.median(results['app'])
    print(f'bare window: median {bare:.1f} ms, peak memory {max(memory["bare"]) / 1024:.1f} MiB')
    print(f'application: median {app:.1f} ms, peak memory {max(memory["app"]) / 1024:.1f} MiB')
    print(f'ratio (application / bare): {app / bare:.2f}')
    if cpu['bare'] and cpu['app']:
        cb, ca = statistics.median(cpu['bare']), statistics.median(cpu['app'])
        print(f'CPU time: bare median {cb:.1f} ms, application median {ca:.1f} ms, ratio {ca / cb:.2f}')
    if other:
        o = statistics.median(results['other'])
        print(f'compared probe: median {o:.1f} ms, peak memory {max(memory["other"]) / 1024:.1f} MiB,'
              f' ratio {o / bare:.2f}')

    def window_runs():
        """The real executable and the bare window under Xvfb, in one loop."""
        app, bare = os.path.join(build, 'app', 'kelbo-boss'), os.path.join(build, 'bench', 'bare_window')
        if not all(shutil.which(t) for t in ('Xvfb', 'dbus-daemon', 'gnome-keyring-daemon')) \
                or not os.path.exists(app) or not os.path.exists(bare):
            print('real window: skipped (needs Xvfb, dbus-daemon, gnome-keyring-daemon and both programs)')
            return
        # A token of its own: the probes' token refreshes may have replaced the first one.
        own = json.load(urllib.request.urlopen(login))['token']
        home = tempfile.mkdtemp(prefix='startup-home-')
        runtime = os.path.join(home, 'runtime')
        os.makedirs(os.path.join(home, '.config', 'Kelbo'))
        os.makedirs(runtime, mode=0o700)
        with open(os.path.join(home, '.config', 'Kelbo', 'kelbo-boss.conf'), 'w') as f:
            f.write(f'[General]\napi.base_url={base}\n')
        display = ':%d' % (90 + os.getpid() % 100)
        xvfb = subprocess.Popen(['Xvfb', display, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
                                stderr=subprocess.DEVNULL)
        wenv = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                    XDG_CONFIG_HOME=os.path.join(home, '.config'), DISPLAY=display,
                    QT_QPA_PLATFORM='xcb', QT_MESSAGE_PATTERN='%{time boot} %{message}')
        bus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1', '--print-pid=1'],
                             env=wenv, capture_output=True, text=True).stdout.split()
        wenv['DBUS_SESSION_BUS_ADDRESS'] = bus[0]
        try:
            subprocess.run(['gnome-keyring-daemon', '--unlock', '--components=secrets'], input='\n',
                           env=wenv, capture_output=True, text=True, timeout=20)
            time.sleep(0.5)  # the X server and the keyring settle
            if subprocess.run([probe, 'keep-token', '--token', own], env=wenv,
                              capture_output=True, timeout=30).returncode != 0:
                print('real window: skipped (the keychain did not keep the token)')
                return
            times = {'bare': [], 'app': []}
            peak = {'bare': [], 'app': []}
            for _ in range(runs):
                for kind, program in (('bare', bare), ('app', app)):
                    t0 = time.monotonic_ns()
                    p = subprocess.Popen([program], env=wenv, stdout=subprocess.DEVNULL,
                                         stderr=subprocess.PIPE, bufsize=0)
                    stamp, text = None, b''
                    deadline = time.monotonic() + 15
                    while stamp is None and time.monotonic() < deadline:
                        # Never stuck on a program that logs nothing (a refused session).
                        if not select.select([p.stderr], [], [], max(0.0, deadline - time.monotonic()))[0]:
                            break
                        chunk = os.read(p.stderr.fileno(), 65536)
                        if not chunk:
                            break
                        text += chunk
                        m = re.search(rb'(\d+)\.(\d{3}) [^\n]*first frame', text)
                        if m:
                            stamp = int(m.group(1)) * 1000 + int(m.group(2))
                    with open(f'/proc/{p.pid}/status') as f:
                        hwm = int(re.search(r'VmHWM:\s+(\d+)', f.read()).group(1))
                    p.send_signal(signal.SIGTERM)  # the application ends cleanly on it
                    try:
                        p.communicate(timeout=20)
                    except subprocess.TimeoutExpired:
                        p.kill()
                        p.communicate()
                    if stamp is None:
                        print(f'real window: {kind} logged no first frame')
                        return
                    times[kind].append(stamp - t0 / 1e6)
                    peak[kind].append(hwm)
            b, a = statistics.median(times['bare']), statistics.median(times['app'])
            print(f'real window, bare: median {b:.0f} ms, peak memory {max(peak["bare"]) / 1024:.1f} MiB')
            print(f'real window, application: median {a:.0f} ms, peak memory {max(peak["app"]) / 1024:.1f} MiB')
            print(f'real window ratio (application / bare): {a / b:.2f}')
        finally:
            if len(bus) > 1:
                os.kill(int(bus[1]), signal.SIGTERM)
            xvfb.terminate()
            xvfb.wait()
            shutil.rmtree(home, ignore_errors=True)

    window_runs()
finally:
    server.terminate()
