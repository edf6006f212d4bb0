"""Reads a DXF file with ezdxf and prints what the reader made of it.

Usage: dxf_read.py FILE
Exit code 3 when ezdxf cannot be imported, 2 when the file cannot be read.
Output, one line each: VERSION, every entity of the model space with its
layer, colour, kind and vertices, then the audit counts.
"""
import sys

try:
    import ezdxf
except ImportError:
    print("ezdxf missing")
    sys.exit(3)


def point(v):
    return "(%.6f %.6f %.6f)" % tuple(v.dxf.location)


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print("unreadable:", e)
        return 2
    print("VERSION", doc.dxfversion)
    for e in doc.modelspace():
        if e.dxftype() == "POLYLINE":
            kind = "3d" if e.is_3d_polyline else "other"
            closed = "closed" if e.is_closed else "open"
            pts = " ".join(point(v) for v in e.vertices)
            print("POLYLINE layer=%r color=%d %s %s vertices=%d %s"
                  % (e.dxf.layer, e.dxf.color, kind, closed, len(e.vertices), pts))
        else:
            print(e.dxftype())
    audit = doc.audit()
    print("AUDIT errors=%d fixes=%d" % (len(audit.errors), len(audit.fixes)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
