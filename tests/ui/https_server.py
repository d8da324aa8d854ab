"""A tiny HTTPS server for the update check's tests.

GET /<status>/<hex body>/... answers with that status and body; GET /hang/... accepts the
connection and never answers; GET /big/<bytes>/... sends a valid version document padded to that many bytes;
GET /drip/... sends a body one byte every half second; GET /tohttp/... redirects to plain
http; GET /headers/... sends header lines without end, then prints how many bytes it sent
before the client hung up ("headers N"). Prints the port it listens on, then serves until
killed.
Usage: https_server.py CERT KEY
"""
import http.server
import ssl
import sys
import time


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        parts = self.path.split("/")
        if parts[1] == "hang":
            time.sleep(3600)
            return
        try:
            if parts[1] == "big":
                # A valid version document naming the given version, padded to the given size.
                size = int(parts[2])
                head, tail = b'{"latest_version":"' + parts[3].encode() + b'","pad":"', b'"}'
                self.send_response(200)
                self.send_header("Content-Length", str(size))
                self.end_headers()
                self.wfile.write(head)
                left = size - len(head) - len(tail)
                while left > 0:
                    n = min(left, 65536)
                    self.wfile.write(b"x" * n)
                    left -= n
                self.wfile.write(tail)
                return
            if parts[1] == "drip":
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                for _ in range(1000):
                    self.wfile.write(b" ")
                    self.wfile.flush()
                    time.sleep(0.5)
                return
            if parts[1] == "headers":
                sent = 0
                try:
                    self.wfile.write(b"HTTP/1.1 200 OK\r\n")
                    line = b"X-Padding: " + b"x" * 1000 + b"\r\n"
                    while sent < 1 << 30:
                        self.wfile.write(line)
                        sent += len(line)
                finally:
                    print(f"headers {sent}", flush=True)
                return
            if parts[1] == "tohttp":
                self.send_response(302)
                self.send_header("Location", "http://127.0.0.1:9/version.json")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            return
        status = int(parts[1])
        body = bytes.fromhex(parts[2]) if parts[2] != "-" else b""
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(sys.argv[1], sys.argv[2])
server.socket = context.wrap_socket(server.socket, server_side=True)
print(server.server_address[1], flush=True)
server.serve_forever()
