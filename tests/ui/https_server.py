"""A tiny HTTPS server for the update check's tests.

GET /<status>/<hex body>/... answers with that status and body; GET /hang/... accepts the
connection and never answers. Prints the port it listens on, then serves until killed.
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
