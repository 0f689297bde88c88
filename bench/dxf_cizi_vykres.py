#!/usr/bin/python3
"""Writes a large DXF 2018 drawing the way another program would: about 70,000 mixed
entities (lines, lightweight polylines, texts, hatches, inserts of blocks with attributes),
some 30 MB, through Debian's python3-ezdxf. The drawing benchmark reads it with our reader and
with dxflib.

    dxf_cizi_vykres.py OUTPUT.dxf [ENTITIES]
"""
import random
import sys

import ezdxf
from ezdxf.math import Vec2


def main():
    cesta = sys.argv[1]
    celkem = int(sys.argv[2]) if len(sys.argv) > 2 else 70000
    rng = random.Random(2018)
    doc = ezdxf.new("R2018", setup=True)
    vrstvy = ["Zdi", "Cesty", "Zelen", "Popisy", "Voda", "Site"]
    for i, jmeno in enumerate(vrstvy):
        doc.layers.add(jmeno, color=i + 1)

    # Blocks the inserts refer to: a tree symbol with attributes and a bench.
    strom = doc.blocks.new("STROM")
    strom.add_circle((0, 0), 2.0)
    strom.add_line((-2, 0), (2, 0))
    strom.add_line((0, -2), (0, 2))
    strom.add_attdef("DRUH", (0, -3), dxfattribs={"height": 0.5})
    strom.add_attdef("VYSKA", (0, -3.8), dxfattribs={"height": 0.5})
    lavicka = doc.blocks.new("LAVICKA")
    lavicka.add_lwpolyline([(0, 0), (1.8, 0), (1.8, 0.5), (0, 0.5)], close=True)
    lavicka.add_line((0, 0.25), (1.8, 0.25))

    msp = doc.modelspace()

    def bod():
        return (rng.uniform(-5000, 5000), rng.uniform(-5000, 5000))

    def obrys(n, r):
        cx, cy = bod()
        body = []
        for k in range(n):
            a = 6.283185307179586 * k / n
            rr = r * rng.uniform(0.7, 1.0)
            body.append(Vec2(cx, cy) + Vec2.from_angle(a, rr))
        return body

    # One round of ten entities: three lines, three polylines, two texts, a hatch, an insert.
    druhy = ["L", "L", "L", "P", "P", "P", "T", "T", "H", "I"]
    for i in range(celkem):
        druh = druhy[i % len(druhy)]
        vrstva = vrstvy[i % len(vrstvy)]
        if druh == "L":
            msp.add_line(bod(), bod(), dxfattribs={"layer": vrstva})
        elif druh == "P":
            body = [(x, y, 0, 0, rng.uniform(-0.5, 0.5) if k % 3 == 0 else 0)
                    for k, (x, y) in enumerate(obrys(rng.randint(6, 18), rng.uniform(2, 40)))]
            msp.add_lwpolyline(body, format="xyseb", close=i % 2 == 0, dxfattribs={"layer": vrstva})
        elif druh == "T":
            if i % 20 < 10:
                msp.add_text(f"Popisek {i} Thuja occidentalis 'Smaragd'",
                             dxfattribs={"layer": "Popisy", "height": 1.5, "insert": bod(),
                                         "rotation": rng.uniform(0, 360)})
            else:
                msp.add_mtext(f"{{\\fArial|b1;Záhon {i}}}\\Ptrvalky, výška \\W0.8;0,6 m",
                              dxfattribs={"layer": "Popisy", "char_height": 1.2, "insert": bod(),
                                          "width": 20})
        elif druh == "H":
            h = msp.add_hatch(color=rng.randint(1, 7), dxfattribs={"layer": vrstva})
            if i % 20 < 10:
                h.set_solid_fill(color=3)
            else:
                h.set_pattern_fill("ANSI31", scale=0.5)
            h.paths.add_polyline_path(obrys(rng.randint(6, 14), rng.uniform(5, 30)), is_closed=True)
        else:
            if i % 20 < 10:
                ref = msp.add_blockref("STROM", bod(), dxfattribs={"layer": "Zelen", "rotation": rng.uniform(0, 360),
                                                                   "xscale": 1.5, "yscale": 1.5})
                ref.add_auto_attribs({"DRUH": f"Acer platanoides {i}", "VYSKA": f"{rng.randint(2, 25)} m"})
            else:
                msp.add_blockref("LAVICKA", bod(), dxfattribs={"layer": "Zdi", "rotation": rng.uniform(0, 360)})
    doc.saveas(cesta)


if __name__ == "__main__":
    main()
