# Writes church_lines.txt: for each day of a few whole years, a short hash of the
# feast_lines, saint_lines and fast_lines the companion prints. Run with the companion to
# take them from: python3 church_lines.py path/to/dirirezud-cli > church_lines.txt
import json, subprocess, sys, hashlib
def lines(binary, style, y):
    args=[binary,"day",f"{y:04d}-01-01","--to",f"{y:04d}-12-31","--json"]+(["--julian"] if style=="julian" else [])
    out=subprocess.run(args,capture_output=True,check=True).stdout.decode()
    res=[]
    for l in out.splitlines():
        o=json.loads(l); c=o["church"]
        key="\n".join(c["feast_lines"])+"\x1f"+"\n".join(c["saint_lines"])+"\x1f"+"\n".join(c["fast_lines"])
        res.append((o["date"], key))
    return res
binary=sys.argv[1]
for style,y in [("gregorian",2025),("gregorian",2026),("julian",1900),("gregorian",2100),("julian",50)]:
    for d,k in lines(binary,style,y):
        print(style[0], d, hashlib.sha1(k.encode()).hexdigest()[:10])
