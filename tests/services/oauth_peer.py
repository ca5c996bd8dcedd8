"""A microblog on the loopback whose every check of a signature is oauthlib's.

It writes its port, and then each post that it accepts, to files in the folder that it is given. It ends with its input.
"""

import email
import email.policy
import sys
import threading
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path
from urllib.parse import parse_qs

from oauthlib.oauth1 import RequestValidator, WebApplicationServer, ResourceEndpoint

FOLDER = Path(sys.argv[1])
CONSUMER_SECRET = "hush &=+/ consumer"
CALLBACK = "https://studio.example/back"


class Validator(RequestValidator):
    """Remembers one consumer's tokens, and refuses a nonce that comes twice."""

    enforce_ssl = False
    timestamp_lifetime = 10**10  # The game's clock is simulated.
    nonce_length = (56, 56)
    client_key_length = request_token_length = access_token_length = verifier_length = (1, 99)
    safe_characters = set(map(chr, range(32, 127)))
    dummy_client = dummy_request_token = dummy_access_token = "dummy"
    secrets, verifiers, nonces = {}, {}, set()

    def validate_timestamp_and_nonce(self, client_key, timestamp, nonce, request, **_tokens):
        is_new = nonce not in self.nonces
        self.nonces.add(nonce)
        return is_new

    def save_request_token(self, token, request):
        self.secrets[token["oauth_token"]] = token["oauth_token_secret"]

    def save_verifier(self, token, verifier, request):
        self.verifiers[token] = verifier["oauth_verifier"]

    def get_request_token_secret(self, client_key, token, request):
        return self.secrets.get(token, "dummy")

    def validate_request_token(self, client_key, token, request):
        return token in self.secrets

    def validate_verifier(self, client_key, token, verifier, request):
        return self.verifiers.get(token) == verifier

    def validate_client_key(self, client_key, request):
        return client_key == "consumer"

    def validate_redirect_uri(self, client_key, redirect_uri, request):
        return redirect_uri == CALLBACK

    def get_client_secret(self, *_):
        return CONSUMER_SECRET

    def get_redirect_uri(self, *_):
        return CALLBACK

    def get_realms(self, *_):
        return []

    def validate_realms(self, *_, **_options):
        return True

    save_access_token = save_request_token
    get_access_token_secret = get_request_token_secret
    validate_access_token = validate_request_token
    get_default_realms = invalidate_request_token = get_realms
    validate_requested_realms = verify_request_token = validate_realms


VALIDATOR = Validator()
LOG_IN = WebApplicationServer(VALIDATOR)
COUNT = iter(range(10**6))
LOG_IN.token_generator = lambda: f"hush &=+/#? {next(COUNT)}"  # Tokens that only come through if they are encoded.


class Handler(BaseHTTPRequestHandler):
    """The player agrees at once."""

    def link(self):
        return f"http://{self.headers['Host']}{self.path}"

    def answer(self, headers, body, status):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write((body or "").encode())

    def do_GET(self):
        self.answer(*LOG_IN.create_authorization_response(self.link()))

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        request = (self.link(), "POST", body.decode("latin-1"), dict(self.headers))
        if self.path == "/oauth/request_token":
            self.answer(*LOG_IN.create_request_token_response(*request))
        elif self.path == "/oauth/access_token":
            self.answer(*LOG_IN.create_access_token_response(*request, credentials={"screen_name": "Dolly B"}))
        elif ResourceEndpoint(VALIDATOR).validate_protected_resource_request(*request)[0]:
            self.keep_post(body)
            self.answer({}, "{}", 200)
        else:
            self.answer({}, "{}", 401)

    def keep_post(self, body):
        if self.path == "/1.1/statuses/update.json":
            (FOLDER / "status").write_bytes(parse_qs(body.decode())["status"][0].encode())
            return
        head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
        for part in email.message_from_bytes(head + body, policy=email.policy.HTTP).iter_parts():
            (FOLDER / part.get_param("name", header="Content-Disposition")).write_bytes(part.get_payload(decode=True))

    def log_message(self, *_):
        pass


def main():
    server = HTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    (FOLDER / "port").write_text(str(server.server_port))
    sys.stdin.read()


if __name__ == "__main__":
    main()
