# The signed request that docs/local-backend.md shows is one that the local backend takes, and the same request
# signed wrongly, or with its signature sent any other way, is refused.
rm -f server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -so 'http://[0-9.:]*' server.log); do sleep 0.1; done

page=$(dirname "$0")/../../docs/local-backend.md
# The request may go on over a second line, as the shell joins two quoted parts with a backslash between them.
example=$(sed -z "s/'\\\\\\n'//g" "$page" | grep -o "'http://127.0.0.1:8470/rest/[^']*'" | head -1 | tr -d "'")
[[ -n $example ]] || { echo "The page shows no signed request." >&2; exit 1; }
python3 - "$server" "$example" <<'PYTHON'
import hashlib, sys, urllib.error, urllib.parse, urllib.request as r

server, example = sys.argv[1:]
shown = urllib.parse.urlsplit(example)
signed = server + shown.path + "?" + shown.query
fields = dict(urllib.parse.parse_qsl(shown.query))
assert fields["s"] == hashlib.sha1((fields["uid"] + fields["t"]).encode()).hexdigest(), "the page's s is not its sum"

def status(url, headers={}):
    try:
        return r.build_opener(r.ProxyHandler({})).open(r.Request(url, headers=headers)).status
    except urllib.error.HTTPError as error:
        return error.code

assert status(signed) == 200, "the page's signed request is refused"
assert status(signed.replace(fields["s"], "0" * 40)) == 401, "a wrong signature is taken"
assert status(server + shown.path, fields) == 401, "a signature in the headers is taken"
PYTHON

# The page names every address that the server answers, by the part of its route before the first pattern: a control
# as its post() posts it or as curl asks for it.
python3 - "$page" "$(dirname "$0")"/../../tools/local_backend/*.cpp <<'PYTHON'
import re, sys

page = open(sys.argv[1]).read()
routes = [route for source in sys.argv[2:]
          for route in re.findall(r'_server->(?:Get|Post|Put|Delete)\(R?"\(?([^"(]+)', open(source).read())]
routes += re.findall(r'set_mount_point\("([^"]+)"', "".join(open(source).read() for source in sys.argv[2:]))
assert len(routes) > 10, f"found only {routes} in the server's sources"
def named(route):
    if not route.startswith("/control/"): return route in page
    return f"post {route.removeprefix('/control/')}" in page or f"8470{route}" in page
missing = [route for route in routes if not named(route)]
assert not missing, "docs/local-backend.md does not name " + ", ".join(missing)
PYTHON
