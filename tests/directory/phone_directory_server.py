#!/usr/bin/env python3
"""The phone directory of an account over HTTPS on 127.0.0.1, for the tests.

Usage: phone_directory_server.py PORT CERT KEY DOCS
Prints "ready" once it listens. GET /docs/NAME answers 200 with the file NAME
of the folder DOCS (read at each request, so a test may change it), but only
to a request that accepts "application/json" (406 otherwise). /status/CODE
answers CODE with no body; /huge answers 200 with one byte more than a
directory may hold; /slow answers after 25 seconds; /redirect sends the
client to the same document over plain HTTP.
"""
import http.server
import os
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if status not in (204, 304):
            self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if body:
            self.wfile.write(body)

    def do_GET(self):
        if self.path.startswith("/status/"):
            self.answer(int(self.path[len("/status/"):]))
        elif self.path == "/huge":
            self.answer(200, b"[" + b" " * 524287 + b"]")
        elif self.path == "/slow":
            time.sleep(25)
            self.answer(200, b"[]")
        elif self.path == "/redirect":
            port = self.server.server_address[1]
            self.answer(302, headers=[("Location", "http://127.0.0.1:%d/docs/ok.json" % port)])
        elif self.path.startswith("/docs/"):
            if self.headers.get("Accept") != "application/json":
                self.answer(406)
                return
            name = os.path.basename(self.path[len("/docs/"):])
            try:
                with open(os.path.join(DOCS, name), "rb") as document:
                    self.answer(200, document.read())
            except OSError:
                self.answer(404)
        else:
            self.answer(404)


def main():
    global DOCS
    port, cert, key, DOCS = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("ready", flush=True)
    server.serve_forever()


DOCS = ""
if __name__ == "__main__":
    main()
