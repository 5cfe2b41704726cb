#!/usr/bin/env python3
"""The stand-in server under load on loopback: CLIENTS keep-alive clients poll the new-order
watch and the order list back to back for SECONDS, one client sends malformed requests,
and one writer places an order every 200 ms through the control interface.

Reports: requests answered and unanswered, watch latency (median, p99, max), and whether
every order written meanwhile is in the server's list at the end. Goals: every request
answered, watch p99 under 50 ms, no order lost.

Then, one at a time, the heaviest requests the server still takes or refuses (price files
at and past their bounds, a burst of thumbnails of a fresh 5000 x 5000 picture), each with
an order-list request sent meanwhile. Goal: every such order list answered within 1 s.

usage: bench/server_load.py [build dir, default build/ci] [seconds, default 60] [clients, default 50]
"""
import asyncio, json, os, re, statistics, struct, subprocess, sys, tempfile, time, zlib

build = sys.argv[1] if len(sys.argv) > 1 else 'build/ci'
seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 60
clients = int(sys.argv[3]) if len(sys.argv) > 3 else 50


class Conn:
    """One keep-alive HTTP/1.1 connection."""

    def __init__(self, port):
        self.port = port
        self.reader = self.writer = None

    async def request(self, method, path, body=None, token=None, raw=None):
        if self.writer is None:
            self.reader, self.writer = await asyncio.open_connection('127.0.0.1', self.port)
        if raw is not None:
            data = raw
        else:
            head = f'{method} {path} HTTP/1.1\r\nHost: 127.0.0.1\r\n'
            if token:
                head += f'Authorization: Bearer {token}\r\n'
            payload = b''
            if body is not None:
                payload = body if isinstance(body, bytes) else json.dumps(body).encode()
                head += f'Content-Type: application/json\r\nContent-Length: {len(payload)}\r\n'
            data = head.encode() + b'\r\n' + payload
        self.writer.write(data)
        await self.writer.drain()
        status_line = await self.reader.readline()
        if not status_line:
            raise ConnectionError('closed')
        status = int(status_line.split()[1])
        length, chunked, close = 0, False, False
        while True:
            line = await self.reader.readline()
            if line in (b'\r\n', b''):
                break
            name, _, value = line.decode('latin-1').partition(':')
            name, value = name.strip().lower(), value.strip()
            if name == 'content-length':
                length = int(value)
            elif name == 'transfer-encoding' and 'chunked' in value.lower():
                chunked = True
            elif name == 'connection' and value.lower() == 'close':
                close = True
        if chunked:
            body = b''
            while True:
                size = int((await self.reader.readline()).strip(), 16)
                if size == 0:
                    await self.reader.readline()
                    break
                body += await self.reader.readexactly(size)
                await self.reader.readline()
        else:
            body = await self.reader.readexactly(length)
        if close:
            self.close()
        return status, body

    def close(self):
        if self.writer is not None:
            self.writer.close()
        self.reader = self.writer = None


def multipart(file_part, file_name, data, fields=()):
    boundary = 'benchboundary7d1f'
    out = b''
    for name, value in fields:
        out += (f'--{boundary}\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n'
                f'{value}\r\n').encode()
    out += (f'--{boundary}\r\nContent-Disposition: form-data; name="{file_part}"; '
            f'filename="{file_name}"\r\nContent-Type: application/octet-stream\r\n\r\n').encode()
    out += data + f'\r\n--{boundary}--\r\n'.encode()
    return out, f'multipart/form-data; boundary={boundary}'


def raw_request(method, path, token, body, content_type):
    head = (f'{method} {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {token}\r\n'
            f'Content-Type: {content_type}\r\nContent-Length: {len(body)}\r\n\r\n')
    return head.encode() + body


def png(width, height):
    """A plain grey picture, small on disk and large in pixels."""
    row = b'\x00' + b'\x80' * (width * 3)
    pixels = zlib.compress(row * height, 9)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data
                + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))
    header = struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', pixels) + chunk(b'IEND', b'')


async def heavy_phase(port, token):
    """Each heavy request with an order list sent meanwhile; returns (name, status, ms) rows."""
    prices = b'\xeb\xb0\x94\xec\xbd\x94\xeb\x93\x9c,name,price\n'  # "바코드"
    near_bound = prices + b''.join(b'88%011d,item %d,%d\n' % (i, i, 1000 + i) for i in range(99_990))
    cases = [
        ('price file at the row bound (100,000 lines)', 'x.csv', near_bound),
        ('price file of 9 MB of line breaks', 'x.csv', prices + b'\n' * (9 * 1024 * 1024)),
        ('price file of 30 MB of line breaks', 'x.csv', prices + b'\n' * (30 * 1024 * 1024)),
    ]
    rows = []
    for name, file_name, data in cases:
        body, kind = multipart('file', file_name, data, [('pos', 'POS ON'), ('apply', 'false')])
        rows.append((name, *await with_order_list(port, token, [
            raw_request('POST', '/marts/me/pos/import', token, body, kind)])))

    picture = png(5000, 5000)
    body, kind = multipart('image', 'big.png', picture)
    conn = Conn(port)
    status, answer = await conn.request(None, None, raw=raw_request(
        'POST', '/marts/me/products/1/photo', token, body, kind))
    conn.close()
    path = json.loads(answer)['item']['photo_pending'] if status == 200 else ''
    thumbs = [f'GET /marts/photo-thumb?src={path}&w={96 + i * 8} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n'
              .encode() for i in range(20)]
    rows.append((f'20 thumbnails of a new 5000 x 5000 picture ({len(picture) // 1024} KB)',
                 *await with_order_list(port, token, thumbs)))
    return rows


async def with_order_list(port, token, raws):
    """Sends the raw requests at once and order lists one after another until they are all
    answered; (statuses, the slowest order list in ms)."""
    async def one(raw):
        conn = Conn(port)
        try:
            status, _ = await conn.request(None, None, raw=raw)
            return status
        except Exception:
            return 0
        finally:
            conn.close()

    heavy = asyncio.gather(*[one(raw) for raw in raws])
    conn = Conn(port)
    slowest = 0.0
    while True:
        t0 = time.perf_counter()
        status, _ = await conn.request('GET', '/marts/me/orders?limit=200&lang=ko', token=token)
        slowest = max(slowest, (time.perf_counter() - t0) * 1000 if status == 200 else float('inf'))
        if heavy.done():
            break
        await asyncio.sleep(0.02)
    conn.close()
    return '/'.join(map(str, sorted(set(await heavy)))), slowest


async def main():
    profile = tempfile.mkdtemp()
    server = subprocess.Popen([os.path.join(build, 'server', 'boss-server'), '--port', '0', '--control',
                               '--db', os.path.join(profile, 'load.db')],
                              stdout=subprocess.PIPE, text=True)
    try:
        port = int(re.search(r':(\d+)', server.stdout.readline()).group(1))
        setup = Conn(port)
        _, body = await setup.request('POST', '/marts/auth/login',
                                      {'login_id': 'demo', 'login_pw': 'demo1234'})
        token = json.loads(body)['token']
        _, body = await setup.request('GET', '/marts/me/orders/watch?since=0', token=token)
        since = json.loads(body)['latest_id']

        deadline = time.monotonic() + seconds
        watch_ms, counts = [], {'answered': 0, 'failed': 0, 'server_errors': 0}
        written = []

        async def poller():
            conn = Conn(port)
            n = 0
            while time.monotonic() < deadline:
                path = '/marts/me/orders/watch?since=%d' % since if n % 2 == 0 else '/marts/me/orders'
                t0 = time.perf_counter()
                try:
                    status, _ = await conn.request('GET', path, token=token)
                except Exception:
                    counts['failed'] += 1
                    conn.close()
                    continue
                if n % 2 == 0:
                    watch_ms.append((time.perf_counter() - t0) * 1000)
                counts['answered'] += 1
                if status >= 500:
                    counts['server_errors'] += 1
                n += 1

        async def vandal():
            bad = [
                ('POST', '/marts/me/products', b'{"name": '),
                ('POST', '/marts/me/coupons', b'\xff\xfe\x00garbage'),
                ('PATCH', '/marts/me/orders/1', b'[1,2,3]'),
                ('PUT', '/marts/me/settings', b'{"open": "yes", "min_order": "a lot"}'),
                ('POST', '/marts/me/pos/import', b'--x\r\nnot multipart'),
            ]
            i = 0
            while time.monotonic() < deadline:
                method, path, body = bad[i % len(bad)]
                conn = Conn(port)
                try:
                    if i % 7 == 6:  # a request line the parser must refuse
                        status, _ = await conn.request(None, None, raw=b'GET /\x00 HTTP/9.9\r\n\r\n')
                    else:
                        status, _ = await conn.request(method, path, body, token=token)
                    counts['answered'] += 1
                    if status >= 500:
                        counts['server_errors'] += 1
                except Exception:
                    counts['failed'] += 1
                conn.close()
                i += 1
                await asyncio.sleep(0.01)

        async def writer():
            conn = Conn(port)
            while time.monotonic() < deadline:
                try:
                    status, body = await conn.request('POST', '/_control/orders', b'{}')
                    if status == 200:
                        written.append(json.loads(body)['id'])
                    counts['answered'] += 1
                except Exception:
                    counts['failed'] += 1
                    conn.close()
                await asyncio.sleep(0.2)

        await asyncio.gather(*[poller() for _ in range(clients)], vandal(), writer())

        # The set-up connection sat idle past the server's keep-alive time: open a new one.
        setup.close()
        setup = Conn(port)
        _, body = await setup.request('GET', '/marts/me/orders/watch?since=%d' % since, token=token)
        seen = set(json.loads(body)['new_ids'])
        lost = [i for i in written if i not in seen]
        watch_ms.sort()
        p99 = watch_ms[int(len(watch_ms) * 0.99) - 1] if watch_ms else float('nan')
        print(f'{clients} clients for {seconds:.0f} s: {counts["answered"]} answered, '
              f'{counts["failed"]} unanswered, {counts["server_errors"]} answered 5xx')
        print(f'watch latency: median {statistics.median(watch_ms):.2f} ms, p99 {p99:.2f} ms, '
              f'max {watch_ms[-1]:.2f} ms over {len(watch_ms)} polls')
        print(f'orders written meanwhile: {len(written)}, lost: {len(lost)}')
        ok = counts['failed'] == 0 and counts['server_errors'] == 0 and p99 < 50 and not lost

        heavy = await heavy_phase(port, token)
        for name, statuses, list_ms in heavy:
            print(f'{name}: answered {statuses}; slowest order list meanwhile {list_ms:.0f} ms')
        ok = ok and all(list_ms < 1000 for _, _, list_ms in heavy)
        print('goals met' if ok else 'goals NOT met')
        return 0 if ok else 1
    finally:
        server.terminate()
        server.wait()


sys.exit(asyncio.run(main()))
