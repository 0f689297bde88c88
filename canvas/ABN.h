#pragma once
// Straight skeleton of polygons: the network traced by the vertices of an outline while
// every edge moves inward at the same speed. Hip roofs are built from it: every outline
// edge sweeps one face, and a roof plane rises over that face with the distance from its
// edge.
//
// The construction is event-driven: each active vertex moves along a straight line between
// the current lines of its two edges; an edge event is an edge shrinking to nothing, a split
// event a reflex vertex reaching the line of an opposite edge within that edge's current
// extent. Events at one place and time share one skeleton node.
#include <cstdint>
#include <memory>
#include <vector>

struct tAbnPoint {
    double x = 0, y = 0;
};

// A ray with origin (ax, ay) and direction (qx, qy); the direction is not normalised.
struct tAbnRay {
    double ax = 0, ay = 0, qx = 0, qy = 0;
};

struct tAbnVertex;

struct tAbnEdge {
    tAbnVertex *Vertex = nullptr;
    tAbnVertex *NextVertex = nullptr;
    tAbnRay Ray;
};

// One outline vertex (Node false) or one skeleton node (Node true).
struct tAbnVertex {
    tAbnPoint Point;
    tAbnRay Axis;  // the direction in which the vertex leaves its point
    tAbnEdge *LeftEdge = nullptr, *RightEdge = nullptr;
    tAbnVertex *LeftVertex = nullptr, *RightVertex = nullptr;
    tAbnVertex *OrigVertex = nullptr;
    tAbnVertex *NextVertex = nullptr, *PrevVertex = nullptr;
    bool Done = false;
    bool Node = false;
    double NodeDistance = -1;  // a node's distance from the outline (the time of its event)
    uint8_t Typ = 0;           // 0 edge event, 1 split event
    int32_t ID = 0;
};

struct tAbnSkeletonLine;

struct tAbnSkeletonPoint {
    tAbnVertex *Vertex = nullptr;
    tAbnSkeletonLine *Left = nullptr, *Right = nullptr;
};

// A skeleton line from Lower (where it starts: an outline vertex or an earlier node) to
// Higher. Walking a line from Lower to Higher leaves the face of the vertex's right
// (outgoing) edge on the right: Higher.Right is the next line around that face and
// Lower.Right the one before it; walking from Higher to Lower, Lower.Left is the next line
// around the face on the other side and Higher.Left the one before it.
struct tAbnSkeletonLine {
    bool pom = false;  // an auxiliary line (not part of any face)
    tAbnSkeletonPoint Lower, Higher;
    int32_t ID = 0;
};

// The vertices of one ring; owns them.
class tAbnLAV {
public:
    int Count() const { return int(fVrcholy.size()); }
    tAbnVertex *GetVertex(int i) const { return fVrcholy[size_t(i)].get(); }
    // Appends a zeroed vertex at the point with ID = the count so far.
    tAbnVertex *AddPoint(double x, double y);
    // Appends a copy of the record; at an index when one is given.
    tAbnVertex *AddVertex(const tAbnVertex &v, int index = -1);
    void Clear() { fVrcholy.clear(); }

private:
    std::vector<std::unique_ptr<tAbnVertex>> fVrcholy;
};

// The rings of one polygon; owns them.
class tAbnSLAV {
public:
    int Count() const { return int(fLavy.size()); }
    tAbnLAV *GetLAV(int i) const { return fLavy[size_t(i)].get(); }
    // Takes ownership of the ring.
    tAbnLAV *AddLAV(std::unique_ptr<tAbnLAV> lav);
    tAbnLAV *AddLAV() { return AddLAV(std::make_unique<tAbnLAV>()); }
    void Clear() { fLavy.clear(); }

private:
    std::vector<std::unique_ptr<tAbnLAV>> fLavy;
};

// The lines of a skeleton; owns them. Lines refer to vertices owned by the SLAV, so they
// must not be used after the SLAV is freed.
class tAbnSkeleton {
public:
    int Count() const { return int(fCary.size()); }
    tAbnSkeletonLine *GetLine(int i) const { return fCary[size_t(i)].get(); }
    tAbnSkeletonLine *AddLine(const tAbnSkeletonLine &l);
    // A line from the lower to the higher vertex; ID = the count so far when id < 0.
    tAbnSkeletonLine *AddLinePar(tAbnVertex *lower, tAbnVertex *higher, tAbnSkeletonLine *lowerLeft = nullptr,
                                 tAbnSkeletonLine *lowerRight = nullptr, tAbnSkeletonLine *higherLeft = nullptr,
                                 tAbnSkeletonLine *higherRight = nullptr, int32_t id = -1);
    void Clear() { fCary.clear(); }

private:
    std::vector<std::unique_ptr<tAbnSkeletonLine>> fCary;
};

namespace ABN {

// Computes the skeleton of the SLAV's rings into the skeleton. The outer ring should run
// counter-clockwise (interior on the left, y up) and holes clockwise; a single ring that
// runs the other way is turned. Repeated points are passed over (they get no line). Rings
// that cross or touch themselves or each other, enclose no area, fold back on themselves
// or hold a coordinate that is not a finite number are rejected: the result is false and
// the skeleton stays empty. The work is bounded for every input. The nodes are added to a
// further ring that the computation appends to the SLAV.
bool SpocitejSkeleton(tAbnSLAV &slav, tAbnSkeleton &skeleton);

// Whether the closed outline is simple: finite coordinates, at least three distinct
// points, no two edges meeting except consecutive ones at their shared point, no edge
// folding back onto the previous one, and a non-zero area. Consecutive repeated points
// are allowed.
bool JeJednoduchyPolygon(const double *xy, int pocet);

}  // namespace ABN
