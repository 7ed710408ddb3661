#!/usr/bin/env python3
"""A CardDAV server that misbehaves, on 127.0.0.1, over HTTP or HTTPS.

Usage: carddav_fake_server.py PORT [CERTIFICATE KEY]
Prints "ready" once it listens. The first part of the path picks the behaviour:
  /big/        a multistatus of 50 MB, its length announced
  /stream/     the same without a length, closed at its end
  /bomb/       a multistatus that declares entities expanding to billions
  /broken/     an address book of two cards, one of them broken
  /latin1/     the same, whose answer holds a card that is not UTF-8
  /basic/      asks for a password with Basic
  /digest/     an address book of one card behind Digest (alice, "digest-secret"), Basic offered too
  /to-http/    redirects to a plain http address
  /loop/       redirects to itself
"""
import hashlib
import http.server
import re
import ssl
import sys

from provisioning_server import serve

MULTISTATUS = b'<?xml version="1.0"?>\n<d:multistatus xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">'
END = b"</d:multistatus>"
BOOK = (b'<d:response><d:href>%s</d:href><d:propstat><d:prop><d:resourcetype><d:collection/>'
        b'<c:addressbook/></d:resourcetype></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>'
        b'</d:response>')
BOMB = (b'<?xml version="1.0"?>\n<!DOCTYPE lolz [<!ENTITY lol "lol">'
        + b"".join(b'<!ENTITY lol%d "%s">' % (i, (b"&lol%d;" % (i - 1) if i > 1 else b"&lol;") * 10)
                   for i in range(1, 10))
        + b']>\n<d:multistatus xmlns:d="DAV:"><d:response><d:href>&lol9;</d:href></d:response></d:multistatus>')
GOOD = b"BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Good Card\r\nEND:VCARD\r\n"
# Its photo's base64 does not decode.
BROKEN = b"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Broken Card\r\nPHOTO;ENCODING=b;TYPE=JPEG:@@@\r\nEND:VCARD\r\n"
LATIN1 = b"BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ren\xe9 Latin\r\nEND:VCARD\r\n"


DIGEST_REALM, DIGEST_USER, DIGEST_PASSWORD, NONCE = "fake-digest", "alice", "digest-secret", "n0nce"


def md5(text):
    return hashlib.md5(text.encode()).hexdigest()


def digest_accepted(method, header):
    fields = dict(re.findall(r'(\w+)="?([^",]*)"?', header or ""))
    if not (header or "").startswith("Digest ") or fields.get("username") != DIGEST_USER:
        return False
    ha1 = md5("%s:%s:%s" % (DIGEST_USER, DIGEST_REALM, DIGEST_PASSWORD))
    ha2 = md5("%s:%s" % (method, fields.get("uri", "")))
    expected = md5(":".join([ha1, NONCE, fields.get("nc", ""), fields.get("cnonce", ""), "auth", ha2]))
    return fields.get("response") == expected


def card(href, etag, data=None):
    body = b"<d:getetag>%s</d:getetag>" % etag
    if data is not None:
        body += b"<c:address-data>%s</c:address-data>" % data
    return (b"<d:response><d:href>%s</d:href><d:propstat><d:prop>%s</d:prop>"
            b"<d:status>HTTP/1.1 200 OK</d:status></d:propstat></d:response>" % (href, body))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def huge(self, announce):
        chunk = b"<d:response><d:href>/x</d:href></d:response>" * 1000
        count = 50 * 1024 * 1024 // len(chunk)
        self.send_response(207)
        self.send_header("Content-Type", "application/xml")
        if announce:
            self.send_header("Content-Length", str(len(MULTISTATUS) + count * len(chunk) + len(END)))
        else:
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        try:
            self.wfile.write(MULTISTATUS)
            for _ in range(count):
                self.wfile.write(chunk)
            self.wfile.write(END)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass

    def handle_any(self):
        length = int(self.headers.get("Content-Length", 0))
        request = self.rfile.read(length) if length else b""
        path = self.path
        if path.startswith("/big/"):
            return self.huge(True)
        if path.startswith("/stream/"):
            return self.huge(False)
        if path.startswith("/bomb/"):
            return self.answer(207, BOMB, [("Content-Type", "application/xml")])
        if path.startswith("/basic/"):
            return self.answer(401, b"", [("WWW-Authenticate", 'Basic realm="fake"')])
        if path.startswith("/digest/"):
            if not digest_accepted(self.command, self.headers.get("Authorization")):
                return self.answer(401, b"", [("WWW-Authenticate", 'Basic realm="%s"' % DIGEST_REALM),
                                              ("WWW-Authenticate", 'Digest realm="%s", nonce="%s", qop="auth", '
                                               'algorithm=MD5' % (DIGEST_REALM, NONCE))])
            if self.command == "PROPFIND":
                return self.answer(207, MULTISTATUS + BOOK % b"/digest/" + END)
            data = GOOD if b"addressbook-multiget" in request else None
            return self.answer(207, MULTISTATUS + card(b"/digest/good.vcf", b'"1"', data) + END)
        if path.startswith("/to-http/"):
            return self.answer(301, b"", [("Location", "http://127.0.0.1:9/broken/")])
        if path.startswith("/loop/"):
            return self.answer(302, b"", [("Location", "/loop/")])
        for book, bad in ((b"/broken/", BROKEN), (b"/latin1/", LATIN1)):
            if not path.startswith(book.decode()):
                continue
            if self.command == "PROPFIND":
                return self.answer(207, MULTISTATUS + BOOK % book + END)
            data = (GOOD, bad) if b"addressbook-multiget" in request else (None, None)
            return self.answer(207, MULTISTATUS + card(book + b"good.vcf", b'"1"', data[0])
                               + card(book + b"bad.vcf", b'"2"', data[1]) + END)
        return self.answer(404)

    do_PROPFIND = do_REPORT = do_GET = do_PUT = do_DELETE = handle_any


def main():
    serve(http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), Handler), *sys.argv[2:4])


if __name__ == "__main__":
    main()
