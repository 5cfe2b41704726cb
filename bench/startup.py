#!/usr/bin/env python3
"""Start-up of the application with a saved session against a bare Qt Widgets window,
started the same way, side by side: medians, their ratio and peak memory.

usage: bench/startup.py [build dir, default build/ci] [runs, default 15] [another startup_probe to compare]
"""
import json, os, re, statistics, subprocess, sys, time, urllib.request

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
finally:
    server.terminate()
