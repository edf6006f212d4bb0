#pragma once
// Capacities of the model's tables, fixed by the file format.
namespace arkn {

inline constexpr int kMaxVec = 50;         // user vectors 1..50; record 0 is the work vector
inline constexpr int kVecRecords = 51;     // records of the vector array
inline constexpr int kMaxContur = 6;       // contours
inline constexpr int kMaxContVec = 10;     // vectors in one contour
inline constexpr int kMaxArg = 3;          // model arguments
inline constexpr int kMaxPos = 72;         // calculation positions
inline constexpr int kMaxForce = 3;        // active forces
inline constexpr int kMaxMoment = 3;       // active moments
inline constexpr int kMaxSeries = 6;       // series of one graph family
inline constexpr int kMaxCentres = 2;      // centres of mass per vector
inline constexpr int kMaxWindows = 50;     // entries of the window list
inline constexpr int kMaxDvs = 3;          // engine indicator diagrams
inline constexpr int kUsedVecSlots = 51;   // entries of used_vec

inline constexpr int kParCodes = 9;        // L A B V Q dB W E ddB
inline constexpr int kNoPar = 3;           // "no parameter" for unknowns and links

}  // namespace arkn
