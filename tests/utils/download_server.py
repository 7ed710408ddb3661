#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 over HTTP, or HTTPS with the certificate given, with a few faulty routes:
  /redirect/NAME?to=URL  answers 302 to URL
  /stall/NAME       announces NAME whole, sends half of it, then sends nothing more
  /short/NAME       announces NAME whole, sends half of it and closes

Usage: download_server.py PORT FOLDER [CERTIFICATE KEY]
Prints "ready" once it listens, then "GET PATH" as each request arrives.
"""
import functools
import http.server
import os
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        print("GET " + self.path, flush=True)
        url = urllib.parse.urlsplit(self.path)
        if url.path.startswith("/redirect/"):
            self.send_response(302)
            self.send_header("Location", urllib.parse.parse_qs(url.query)["to"][0])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        for route in ("/stall/", "/short/"):
            if url.path.startswith(route):
                return self.send_half(os.path.join(self.directory, url.path[len(route):]), route == "/stall/")
        super().do_GET()

    def send_half(self, path, stall):
        with open(path, "rb") as file:
            data = file.read()
        self.send_response(200)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data[: len(data) // 2])
        self.wfile.flush()
        if stall:
            time.sleep(120)
        self.close_connection = True


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), functools.partial(Handler, directory=folder))
    server.daemon_threads = True
    if len(sys.argv) > 4:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(sys.argv[3], sys.argv[4])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("ready", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
