#pragma once
// Angles between two vectors at their common joint, plotted over the position
// number.
#include "graphs/axis.h"
#include "graphs/graf.h"
#include "graphs/series_state.h"
#include "model/ed_izm.h"

namespace arkn {

// Interior angle at the joint of two vectors laid head to tail (the angle
// opposite their sum), radians; 0 for a straight or folded joint.
double joint_angle(double l1, double a1, double b1, double l2, double a2, double b2);

// joint_angle of vectors v1 and v2 (B taken as 0 in a planar model); 0 when
// either is absent.
double vectors_angle(int v1, int v2, int space_mode, const VectorTable& vectors);

// Collects one position of the angles family; true when it is drawn.
bool angle_collect(Angle& a, int pos, int space_mode, const ED_IZM& units,
                   const VectorTable& vectors, SeriesState& st);

}  // namespace arkn
