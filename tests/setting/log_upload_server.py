#!/usr/bin/env python3
"""A log-collection upload server on 127.0.0.1, for the tests.

Usage: log_upload_server.py
Listens on a free port and prints "ready PORT". POST /upload takes a
multipart form whose part "File" is a gzip file; it answers 200 with the
address of the stored file, whose text it keeps in "last_upload.log" of the
working folder. POST /broken answers 500.
"""
import email.parser
import gzip
import http.server
import sys


class UploadHandler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, text):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_POST(self):
        data = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.path != "/upload":
            self.answer(500, "broken")
            return
        head = b"Content-Type: " + self.headers.get("Content-Type", "").encode() + b"\r\n\r\n"
        message = email.parser.BytesParser().parsebytes(head + data)
        for part in message.get_payload() if message.is_multipart() else []:
            if part.get_param("name", header="content-disposition") != "File":
                continue
            try:
                text = gzip.decompress(part.get_payload(decode=True))
            except OSError:
                self.answer(400, "not gzip")
                return
            with open("last_upload.log", "wb") as stored:
                stored.write(text)
            self.answer(200, "https://logs.example.org/" + part.get_filename() + "\n")
            return
        self.answer(400, "no file")


def main():
    server = http.server.HTTPServer(("127.0.0.1", 0), UploadHandler)
    print("ready", server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
