"""Servers that we did not write, for the transport tests. Prints the loopback port that it listens on."""
import asyncio
import http.server
import socket
import sys
import time

import websockets


async def talk(peer):
    """Does what a message names; any other comes back with the kind of frame that carried it."""
    try:
        async for message in peer:
            if message == b"kinds":
                await peer.send("ข้อความ")
                await peer.send(b"\x00\xff")
                await peer.send(["frag", "men", "ts"])
                await (await peer.ping())
                await peer.send("pong seen")
            elif message == b"abort":
                peer.transport.abort()
            elif message == b"goodbye":
                await peer.send("last words")
                await peer.close()
                print("closed", flush=True)
            elif message == b"huge":
                await peer.send(b"x" * 200_000)
            elif message == b"long":
                await peer.send(b"x" * 3_000_000)
                await peer.send([b"y" * 60_000] * 50)
            elif message == b"flood":
                for _ in range(200):
                    await peer.send(b"x" * 50_000)
            elif message == b"report":
                await peer.wait_closed()
                print("closed with", peer.close_code, flush=True)
            else:
                await peer.send(b"binary " + message if isinstance(message, bytes) else "text " + message)
    except websockets.ConnectionClosed:
        pass


async def serve_websocket():
    async with websockets.serve(talk, "127.0.0.1", 0) as server:
        print(server.sockets[0].getsockname()[1], flush=True)
        await asyncio.Future()


class Pages(http.server.BaseHTTPRequestHandler):
    ANSWERS = {
        "/plain": (200, {"Content-Length": 5}, b"he\0lo"),
        "/moved": (302, {"Location": "/plain"}, b""),
        "/to-file": (302, {"Location": "file:///etc/passwd"}, b""),
        "/loop": (302, {"Location": "/loop"}, b""),
        "/missing": (404, {}, b"not here"),
        "/cut": (200, {"Content-Length": 100}, b"half"),
        "/large": (200, {"Content-Length": 5000}, b"x" * 5000),
        "/large-unannounced": (200, {}, b"x" * 5000),
        "/stalls": (200, {"Content-Length": 8}, b"half"),
    }

    def do_GET(self):
        status, headers, body = self.ANSWERS.get(self.path, self.ANSWERS["/missing"])
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)
        if self.path == "/stalls":
            time.sleep(600)

    def log_message(self, *_):
        pass


def serve_http():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Pages)
    print(server.server_port, flush=True)
    server.serve_forever()


def stay_mute():
    with socket.create_server(("127.0.0.1", 0)) as listener:
        print(listener.getsockname()[1], flush=True)
        time.sleep(600)


{"websocket": lambda: asyncio.run(serve_websocket()), "http": serve_http, "mute": stay_mute}[sys.argv[1]]()
