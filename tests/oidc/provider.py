#!/usr/bin/env python3
"""A small OpenID provider for the tests, on 127.0.0.1.

The authorization server is http://127.0.0.1:PORT/<mode>, where the mode picks
a behaviour: "ok", "deny" (the user refuses), "badstate" (the redirect carries
another state), "badverifier" (the PKCE check fails), "short" (access tokens
live 1 s), "noendpoints" (discovery without endpoints), "notjson",
"insecure" (an authorization endpoint that is not a web page).
GET /stats answers what was issued and asked, as JSON.
Prints the port on the first line of its output.
"""
import base64, hashlib, json, secrets, sys, time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlparse, parse_qs, urlencode

CLIENT_ID = sys.argv[1] if len(sys.argv) > 1 else "orviadesk-test"
codes = {}
refresh_tokens = {}
stats = {"issued": [], "refreshed": 0, "authorize": [], "token_errors": []}


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def jwt(claims):
    head = b64url(json.dumps({"alg": "none", "typ": "JWT"}).encode())
    body = b64url(json.dumps(claims).encode())
    return head + "." + body + "." + b64url(secrets.token_bytes(8))


def tokens(mode, client):
    lifetime = 1 if mode == "short" else 300
    access = jwt({"preferred_username": "alice", "exp": int(time.time()) + lifetime,
                  "nonce": secrets.token_hex(8)})
    refresh = "rt-" + secrets.token_hex(16)
    refresh_tokens[refresh] = (mode, client)
    stats["issued"] += [access, refresh]
    return {"access_token": access, "token_type": "Bearer", "expires_in": lifetime,
            "refresh_token": refresh, "refresh_expires_in": 3600,
            "id_token": jwt({"username": "alice-id"})}


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def answer(self, status, body, content="application/json", headers=()):
        data = body.encode() if isinstance(body, str) else body
        self.send_response(status)
        self.send_header("Content-Type", content)
        self.send_header("Content-Length", str(len(data)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        url = urlparse(self.path)
        parts = url.path.strip("/").split("/")
        if url.path == "/stats":
            return self.answer(200, json.dumps(stats))
        mode = parts[0]
        base = "http://127.0.0.1:%d/%s" % (self.server.server_port, mode)
        if parts[1:] == [".well-known", "openid-configuration"]:
            if mode == "notjson":
                return self.answer(200, "<html>not json</html>", "text/html")
            if mode == "noendpoints":
                return self.answer(200, json.dumps({"issuer": base, "authorization_endpoint": base + "/authorize"}))
            authorize = "file:///etc/passwd" if mode == "insecure" else base + "/authorize"
            return self.answer(200, json.dumps({"issuer": base, "authorization_endpoint": authorize,
                                                "token_endpoint": base + "/token"}))
        if parts[1:] == ["authorize"]:
            query = {k: v[0] for k, v in parse_qs(url.query, keep_blank_values=True).items()}
            stats["authorize"].append(query)
            redirect = query.get("redirect_uri", "")
            state = query.get("state", "")
            if query.get("client_id") != CLIENT_ID or query.get("code_challenge_method") != "S256" \
                    or not query.get("code_challenge"):
                params = {"error": "invalid_request", "state": state}
            elif mode == "deny":
                params = {"error": "access_denied", "error_description": "The user said no", "state": state}
            else:
                code = secrets.token_hex(12)
                codes[code] = (query["code_challenge"], query["client_id"], redirect, mode)
                params = {"code": code, "state": "forged" if mode == "badstate" else state}
            return self.answer(302, "", headers=[("Location", redirect + "?" + urlencode(params))])
        self.answer(404, "{}")

    def do_POST(self):
        url = urlparse(self.path)
        mode = url.path.strip("/").split("/")[0]
        length = int(self.headers.get("Content-Length", "0"))
        form = {k: v[0] for k, v in parse_qs(self.rfile.read(length).decode(), keep_blank_values=True).items()}
        grant = form.get("grant_type")
        if grant == "authorization_code":
            entry = codes.pop(form.get("code", ""), None)
            verifier = form.get("code_verifier", "")
            if mode == "badverifier":
                verifier += "x"
            if entry is None or entry[1] != form.get("client_id") or entry[2] != form.get("redirect_uri") \
                    or b64url(hashlib.sha256(verifier.encode()).digest()) != entry[0]:
                stats["token_errors"].append("invalid_grant")
                return self.answer(400, json.dumps({"error": "invalid_grant"}))
            return self.answer(200, json.dumps(tokens(entry[3], entry[1])))
        if grant == "refresh_token":
            entry = refresh_tokens.get(form.get("refresh_token", ""))
            if entry is None or entry[1] != form.get("client_id"):
                stats["token_errors"].append("invalid_refresh")
                return self.answer(400, json.dumps({"error": "invalid_grant"}))
            stats["refreshed"] += 1
            return self.answer(200, json.dumps(tokens(entry[0], entry[1])))
        self.answer(400, json.dumps({"error": "unsupported_grant_type"}))


server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
print(server.server_port, flush=True)
server.serve_forever()
