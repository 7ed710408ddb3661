#!/usr/bin/env python3
"""A file-sharing server for chat files on 127.0.0.1: a multipart POST keeps the file and answers
with its description (file-info XML); a GET of /files/NAME gives it back (slowly when started with "slow").

Usage: file_sharing_server.py PORT FOLDER [slow]
Prints "ready" once it listens.
"""
import http.server
import os
import sys
import time
import uuid
from xml.sax.saxutils import escape, quoteattr

FOLDER = "."
PORT = 0
SLOW = False


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        data = self.rfile.read(length)
        ctype = self.headers.get("Content-Type", "")
        boundary = ctype.split("boundary=", 1)[-1].strip('"').encode()
        name, ftype, body = None, "application/octet-stream", None
        for part in data.split(b"--" + boundary):
            if b"\r\n\r\n" not in part:
                continue
            head, content = part.split(b"\r\n\r\n", 1)
            for line in head.decode("utf-8", "replace").split("\r\n"):
                lower = line.lower()
                if lower.startswith("content-disposition") and "filename=" in line:
                    name = line.split("filename=", 1)[1].strip().strip('"')
                elif lower.startswith("content-type:"):
                    ftype = line.split(":", 1)[1].strip()
            if name is not None:
                body = content[:-2] if content.endswith(b"\r\n") else content
                break
        if body is None:
            self.send_error(400)
            return
        stored = uuid.uuid4().hex
        with open(os.path.join(FOLDER, stored), "wb") as out:
            out.write(body)
        url = "http://127.0.0.1:%d/files/%s" % (PORT, stored)
        xml = ('<?xml version="1.0" encoding="UTF-8"?>\n'
               '<file xmlns="urn:gsma:params:xml:ns:rcs:rcs:fthttp">'
               '<file-info type="file"><file-size>%d</file-size><file-name>%s</file-name>'
               '<content-type>%s</content-type><data url=%s until="2099-01-01T00:00:00Z"/></file-info></file>'
               % (len(body), escape(name), escape(ftype), quoteattr(url))).encode()
        self.send_response(200)
        self.send_header("Content-Type", "application/vnd.gsma.rcs-ft-http+xml")
        self.send_header("Content-Length", str(len(xml)))
        self.end_headers()
        self.wfile.write(xml)

    def do_GET(self):
        slow = SLOW
        stored = os.path.basename(self.path)
        path = os.path.join(FOLDER, stored)
        if not os.path.isfile(path):
            self.send_error(404)
            return
        with open(path, "rb") as source:
            data = source.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        step = 64 * 1024
        try:
            for at in range(0, len(data), step):
                self.wfile.write(data[at:at + step])
                self.wfile.flush()
                if slow:
                    time.sleep(0.2)
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    global FOLDER, PORT, SLOW
    PORT, FOLDER = int(sys.argv[1]), sys.argv[2]
    SLOW = len(sys.argv) > 3 and sys.argv[3] == "slow"
    server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
    print("ready", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
