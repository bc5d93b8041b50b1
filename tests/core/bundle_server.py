"""Serves resource bundles on loopback, and prints its port. The first folder of a path names what goes wrong."""
import http.server
import struct
import zlib


def bundle(assets):
    def text(data):
        return struct.pack("<I", len(data)) + data

    body = b"".join(text(name.encode()) + text(data) for name, data in assets.items())
    return zlib.compress(b"QBN1" + struct.pack("<I", len(assets)) + body)


def listing(values):
    rows = "".join(f'<B NAME="{name}"><VALUE>{value}</VALUE><SIZE>100</SIZE></B>' for name, value in values.items())
    return zlib.compress(f"<AssetBundleDepend>{rows}</AssetBundleDepend>".encode())


VALUES = {"tables": "t1", "extras": "e1", "asset_scene_lobby": "s1", "retired": "r1"}
LIST, MANIFEST = "assetBundleDepend.bytes", "assetBundleManifest.bytes"
FILES = {
    LIST: listing(VALUES),
    MANIFEST: bundle({"assetBundleManifest": b"tables\nextras\nasset_scene_lobby\n"}),
    "t1.bytes": bundle({"csv/language.bytes": b"first" * 10000}),
    "e1.bytes": bundle({"language.bytes": b"second", "art/chip.png": b"chip"}),
    "s1.bytes": bundle({"lobby.xml": b"<scene/>"}),
}
FAULTS = {
    "corrupt-list": {LIST: FILES[LIST][:-9]},
    "no-xml": {LIST: zlib.compress(b"<AssetBundleDepend><B")},
    "empty-list": {LIST: listing({})},
    "escape": {LIST: listing(VALUES | {"extras": "../x"}), "x.bytes": FILES["e1.bytes"]},
    "no-list": {LIST: None},
    "corrupt-manifest": {MANIFEST: zlib.compress(b"QBN1\xff\xff\xff\xff")},
    "corrupt-bundle": {"e1.bytes": FILES["e1.bytes"][:-9]},
    "no-bundle": {"e1.bytes": None},
}


class Bundles(http.server.BaseHTTPRequestHandler):
    has_cut = False

    def do_GET(self):
        folders = self.path.split("?")[0].split("/")
        body = (FILES | FAULTS.get(folders[1], {})).get(folders[-1])
        if body is None:
            return self.send_error(404)
        self.send_response(200)
        self.send_header("Content-Length", len(body))
        self.end_headers()
        if folders[1] == "cut" and folders[-1] == "t1.bytes" and not Bundles.has_cut:
            Bundles.has_cut = True
            body = body[:20]
        self.wfile.write(body)

    def log_message(self, *_):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Bundles)
print(server.server_port, flush=True)
server.serve_forever()
