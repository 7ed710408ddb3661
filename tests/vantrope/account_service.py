#!/usr/bin/env python3
"""An account-manager service for the tests, over HTTPS on 127.0.0.1.

Usage: account_service.py PORT CERTIFICATE KEY
Prints "ready" once it listens.

It speaks the protocol of vantrope/ams/ServiceApi.h under "/api". A first path
segment before "api" makes every answer misbehave instead:
  /error500/api/...  500 with a JSON message
  /html503/api/...   503 with an HTML page
  /garbage/api/...   200 with a body that is no JSON
  /fileurl/api/...   201 with a validation address that is a local file
  /huge/api/...      200 with 3 MiB and no length announced
  /hang/api/...      no answer at all
"/validate/<request token>" plays the user's browser step; "/polls/<request
token>" tells how many times the creation token was asked for with it.
The accounts "alice" (password "secret", two devices) and "dave" ("davesecret",
no device) exist from the start.
"""
import hashlib
import http.server
import json
import re
import secrets
import ssl
import sys
import threading
import time
import urllib.parse

DOMAIN = "example.org"
CODE = "1234"
LOCK = threading.Lock()
REQUEST_TOKENS = {}  # request token -> validated
POLLS = {}  # request token -> creation token requests made with it
CREATION_TOKENS = set()
NONCES = set()
ACCOUNTS = {
    "alice": {
        "password": "secret",
        "pending": {},
        "linked": {},
        "devices": [
            {"uuid": "desk-1", "name": "Desk phone", "user_agent": "OrviaDesk/3.1 (Linux)",
             "last_update": 1700000000},
            {"uuid": "pocket/2 é", "name": "Pocket", "user_agent": "Mobile/2.0 (Android 14)",
             "last_update": 1710000000},
        ],
    },
    "dave": {"password": "davesecret", "pending": {}, "linked": {}, "devices": []},
}
# Offered in this order; the client must skip the one it does not know.
ALGORITHMS = [("SHA-512-256", None), ("SHA-256", hashlib.sha256), ("MD5", hashlib.md5)]


def digest_params(header):
    if not header.lower().startswith("digest "):
        return None
    return {k.lower(): (v1 if v1 is not None and v1 != "" else v2)
            for k, v1, v2 in re.findall(r'(\w+)=(?:"((?:[^"\\]|\\.)*)"|([^,\s]+))', header[7:])}


def authenticated_user(handler):
    params = digest_params(handler.headers.get("Authorization", ""))
    if not params:
        return None
    hashers = {name: h for name, h in ALGORITHMS if h}
    hasher = hashers.get(params.get("algorithm", "MD5"))
    account = ACCOUNTS.get(params.get("username"))
    if not hasher or not account or params.get("realm") != DOMAIN or params.get("nonce") not in NONCES:
        return None
    if params.get("uri") != handler.path or params.get("qop") != "auth":
        return None

    def h(text):
        return hasher(text.encode()).hexdigest()

    ha1 = h(f"{params['username']}:{DOMAIN}:{account['password']}")
    ha2 = h(f"{handler.command}:{params['uri']}")
    expected = h(f"{ha1}:{params['nonce']}:{params.get('nc')}:{params.get('cnonce')}:auth:{ha2}")
    return params["username"] if secrets.compare_digest(expected, params.get("response", "")) else None


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body=None, headers=()):
        self.raw(status, b"" if body is None else json.dumps(body).encode(), "application/json", headers)

    def raw(self, status, data, content_type, headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        if data:
            self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        self.handle_request()

    def do_POST(self):
        self.handle_request()

    def do_DELETE(self):
        self.handle_request()

    def handle_request(self):
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        path = urllib.parse.urlparse(self.path).path
        segments = path.split("/")[1:]
        if segments[:1] == ["polls"]:
            token = urllib.parse.unquote(segments[1]) if len(segments) > 1 else ""
            with LOCK:
                self.answer(200, {"polls": POLLS.get(token, 0)})
            return
        if segments[:1] == ["validate"]:
            token = urllib.parse.unquote(segments[1]) if len(segments) > 1 else ""
            with LOCK:
                known = token in REQUEST_TOKENS
                if known:
                    REQUEST_TOKENS[token] = True
            self.answer(200 if known else 404, {"validated": known})
            return
        mode = segments[0] if segments and segments[0] != "api" else ""
        if mode:
            segments = segments[1:]
        if segments[:1] != ["api"]:
            self.answer(404, {"message": "Not found"})
            return
        if mode:
            self.misbehave(mode)
            return
        try:
            body = json.loads(raw) if raw else {}
        except ValueError:
            self.answer(400, {"message": "Malformed JSON"})
            return
        route = "/" + "/".join(segments[1:])
        with LOCK:
            self.route(route, body)

    def misbehave(self, mode):
        if mode == "hang":
            time.sleep(60)
        elif mode == "error500":
            self.answer(500, {"message": "The account database is unavailable"})
        elif mode == "html503":
            self.raw(503, b"<html><body>Down for maintenance</body></html>", "text/html")
        elif mode == "garbage":
            self.raw(200, b'{"validation_url": ', "application/json")
        elif mode == "fileurl":
            self.answer(201, {"validation_url": "file:///etc/passwd"})
        elif mode == "huge":
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.end_headers()
            try:
                for _ in range(3 * 16):
                    self.wfile.write(b" " * 65536)
            except OSError:
                pass  # the client gave up, as it should

    def route(self, route, body):
        if self.command == "POST" and route == "/account-creation-request-tokens":
            token = secrets.token_urlsafe(12)
            REQUEST_TOKENS[token] = False
            port = self.server.server_address[1]
            self.answer(201, {"validation_url": f"https://127.0.0.1:{port}/validate/{token}"})
        elif self.command == "POST" and route == "/account-creation-tokens":
            token = body.get("request_token")
            if isinstance(token, str):
                POLLS[token] = POLLS.get(token, 0) + 1
            if token not in REQUEST_TOKENS:
                self.answer(422, {"message": "Unknown request token",
                                  "errors": {"request_token": ["unknown or expired"]}})
            elif not REQUEST_TOKENS[token]:
                self.answer(409, {"message": "The request token is not validated yet"})
            else:
                del REQUEST_TOKENS[token]
                creation = secrets.token_urlsafe(12)
                CREATION_TOKENS.add(creation)
                self.answer(200, {"token": creation})
        elif self.command == "POST" and route == "/accounts":
            self.create_account(body)
        elif route.startswith("/accounts/me/"):
            user = authenticated_user(self)
            if not user:
                self.challenge()
            else:
                self.account_request(ACCOUNTS[user], route[len("/accounts/me/"):], body)
        else:
            self.answer(404, {"message": "Not found"})

    def challenge(self):
        headers = []
        for name, _ in ALGORITHMS:
            nonce = secrets.token_hex(16)
            NONCES.add(nonce)
            headers.append(("WWW-Authenticate",
                            f'Digest realm="{DOMAIN}", nonce="{nonce}", qop="auth", algorithm={name}'))
        self.answer(401, {"message": "Authentication required"}, headers)

    def create_account(self, body):
        errors = {}
        username = str(body.get("username", ""))
        if not re.fullmatch(r"[a-z0-9_.+-]{3,64}", username):
            errors["username"] = ["letters, digits and _.+- only, 3 to 64 of them"]
        elif username in ACCOUNTS:
            errors["username"] = ["already taken"]
        if len(str(body.get("password", ""))) < 6:
            errors["password"] = ["at least 6 characters"]
        if body.get("algorithm") not in ("MD5", "SHA-256"):
            errors["algorithm"] = ["MD5 or SHA-256"]
        if body.get("token") not in CREATION_TOKENS:
            errors["token"] = ["invalid token"]
        if errors:
            self.answer(422, {"message": "The account cannot be created", "errors": errors})
            return
        CREATION_TOKENS.discard(body["token"])
        ACCOUNTS[username] = {"password": body["password"], "pending": {}, "linked": {}, "devices": []}
        self.answer(201, {"sip_uri": f"sip:{username}@{DOMAIN}"})

    def account_request(self, account, route, body):
        if self.command == "POST" and route in ("phone/request", "email/request"):
            medium = route.split("/")[0]
            value = str(body.get(medium, ""))
            valid = re.fullmatch(r"\+[1-9][0-9]{6,14}", value) if medium == "phone" else "@" in value
            if not valid:
                self.answer(422, {"message": f"Invalid {medium}", "errors": {medium: ["invalid"]}})
            elif medium == "phone" and value.startswith("+1"):
                self.answer(422, {"message": "Phone number validation is not available"})
            else:
                account["pending"][medium] = value
                # Both forms of an empty success.
                self.answer(200, {}) if medium == "phone" else self.answer(204)
        elif self.command == "POST" and route in ("phone", "email"):
            if route in account["pending"] and body.get("code") == CODE:
                account["linked"][route] = account["pending"].pop(route)
                self.answer(200, {"linked": account["linked"][route]})
            else:
                self.answer(422, {"message": "Wrong code", "errors": {"code": ["does not match"]}})
        elif self.command == "GET" and route == "devices":
            self.answer(200, account["devices"])
        elif self.command == "DELETE" and route.startswith("devices/"):
            uuid = urllib.parse.unquote(route[len("devices/"):])
            kept = [d for d in account["devices"] if d["uuid"] != uuid]
            if len(kept) == len(account["devices"]):
                self.answer(404, {"message": "No such device"})
            else:
                account["devices"] = kept
                self.answer(204)
        else:
            self.answer(404, {"message": "Not found"})


def main():
    port, certificate, key = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("ready", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
