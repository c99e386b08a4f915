"""A server of the pictures in a folder, as a slow or a damaged one is: the first request for a path under /slow/ gets
one byte a second for as long as the client listens, the first for one under /stall/ gets its headers and then nothing
at all; a path under /cut/ gets the first half of its file under the whole file's length, then the connection closes;
one under /empty/ gets nothing under a status of 200, one under /status/N/ its file under the status N, and one under
/late/ its file five seconds late; and every other request gets its file at once. It prints its port as
"port N", each request as "GET PATH", and each trickle that the client gave up as "dropped PATH after S s".

    python3 trickle-server.py FOLDER"""
import http.server
import os
import select
import sys
import threading
import time

folder = sys.argv[1]
trickled = set()
# The requests are served on threads of their own: each line is written whole, or two would run into one.
saying = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def say(self, line):
        with saying:
            sys.stdout.write(line + "\n")
            sys.stdout.flush()

    def do_GET(self):
        self.say(f"GET {self.path}")
        name = os.path.basename(self.path)
        try:
            with open(os.path.join(folder, name), "rb") as file:
                body = file.read()
        except OSError:
            self.send_error(404)
            return
        if self.path.startswith("/late/"):
            time.sleep(5)
        status = 200
        if self.path.startswith("/status/"):
            status = int(self.path.split("/")[2])
        if self.path.startswith("/empty/"):
            body = b""
        self.send_response(status)
        self.send_header("Content-Type", "image/png")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if self.path.startswith("/cut/"):
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            return
        slow = self.path.startswith(("/slow/", "/stall/"))
        if not slow or self.path in trickled:
            self.wfile.write(body)
            return
        trickled.add(self.path)
        started = time.monotonic()
        if self.path.startswith("/stall/"):
            self.wfile.flush()
            # The client that lets go closes the connection, which then reads as ended.
            select.select([self.connection], [], [], 120)
            self.say(f"dropped {self.path} after {time.monotonic() - started:.0f} s")
            return
        try:
            for byte in body:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(1)
        except OSError:
            self.say(f"dropped {self.path} after {time.monotonic() - started:.0f} s")


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(f"port {server.server_address[1]}", flush=True)
server.serve_forever()
