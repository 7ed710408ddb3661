#!/usr/bin/env python3
"""Serves a folder over HTTP, or HTTPS with the certificate given, on 127.0.0.1.

Usage: provisioning_server.py PORT FOLDER [CERTIFICATE KEY]
Prints "ready" once it listens.
"""
import functools
import http.server
import ssl
import sys


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(server, certificate=None, key=None):
    """Serves until killed, over TLS when a certificate is given; prints "ready" once it listens."""
    if certificate:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("ready", flush=True)
    server.serve_forever()


def main():
    port, folder = int(sys.argv[1]), sys.argv[2]
    handler = functools.partial(QuietHandler, directory=folder)
    serve(http.server.HTTPServer(("127.0.0.1", port), handler), *sys.argv[3:5])


if __name__ == "__main__":
    main()
