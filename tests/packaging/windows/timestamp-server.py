#!/usr/bin/env python3
"""A time-stamping authority (RFC 3161) on the loopback interface, for the
signing test: answers each request with `openssl ts -reply`, signed by the
test's throwaway TSA certificate. Prints its URL on the first line of
standard output, then serves until it is ended.

    timestamp-server.py OPENSSL_CONFIG WORK_DIR
"""
import http.server
import os
import subprocess
import sys
import tempfile

config, work = sys.argv[1], sys.argv[2]


class Authority(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        with tempfile.TemporaryDirectory(dir=work) as scratch:
            request = os.path.join(scratch, "request.tsq")
            reply = os.path.join(scratch, "reply.tsr")
            with open(request, "wb") as f:
                f.write(query)
            done = subprocess.run(
                ["openssl", "ts", "-reply", "-config", config, "-queryfile", request,
                 "-out", reply], cwd=work, capture_output=True)
            if done.returncode != 0:
                sys.stderr.write(done.stderr.decode(errors="replace"))
                self.send_error(500)
                return
            with open(reply, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", "application/timestamp-reply")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Authority)
print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
server.serve_forever()
