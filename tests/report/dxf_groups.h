#pragma once
// Reads DXF text back into its groups and polylines, checking the line format
// of every group on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace arkn::test {

struct Group {
  int code = 0;
  std::string value;
};

struct Vertex {
  double x = 0, y = 0, z = 0;
};

struct Polyline {
  Vertex head;  // the point of the POLYLINE entity
  std::vector<Vertex> vertices;
};

// The groups of a DXF text; fails the test on a code line that is not "%3d".
inline std::vector<Group> groups(const std::string& text) {
  std::vector<Group> out;
  std::istringstream in(text);
  std::string c, v;
  while (std::getline(in, c)) {
    EXPECT_TRUE(std::getline(in, v)) << "code without value: " << c;
    char want[16];
    std::snprintf(want, sizeof want, "%3d", std::atoi(c.c_str()));
    EXPECT_EQ(c, want) << "group code line";
    out.push_back({std::atoi(c.c_str()), v});
  }
  return out;
}

// Expects group i to be (code, value) and moves on.
inline void expect_group(const std::vector<Group>& g, std::size_t& i, int code,
                         const std::string& value) {
  ASSERT_LT(i, g.size());
  EXPECT_EQ(g[i].code, code) << "group " << i;
  EXPECT_EQ(g[i].value, value) << "group " << i;
  ++i;
}

// Reads the codes 10, 20, 30 at group i, each written with "%f".
inline Vertex read_point(const std::vector<Group>& g, std::size_t& i) {
  Vertex p;
  double* xyz[] = {&p.x, &p.y, &p.z};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(g[i].code, 10 * (k + 1)) << "group " << i;
    *xyz[k] = std::atof(g[i].value.c_str());
    char want[64];
    std::snprintf(want, sizeof want, "%f", *xyz[k]);
    EXPECT_EQ(g[i].value, want) << "coordinate format";
    ++i;
  }
  return p;
}

// The polylines of a DXF text, checking the frame and every group of them.
inline std::vector<Polyline> polylines(const std::string& text) {
  std::vector<Group> g = groups(text);
  std::vector<Polyline> out;
  std::size_t i = 0;
  expect_group(g, i, 0, "SECTION");
  expect_group(g, i, 2, "ENTITIES");
  while (i < g.size() && g[i].value == "POLYLINE") {
    Polyline p;
    expect_group(g, i, 0, "POLYLINE");
    expect_group(g, i, 8, "  0");
    expect_group(g, i, 62, "     3");
    expect_group(g, i, 66, "     1");
    p.head = read_point(g, i);
    expect_group(g, i, 70, "     8");
    while (i < g.size() && g[i].value == "VERTEX") {
      expect_group(g, i, 0, "VERTEX");
      expect_group(g, i, 8, "0");
      expect_group(g, i, 62, "     3");
      p.vertices.push_back(read_point(g, i));
      expect_group(g, i, 70, "    32");
    }
    expect_group(g, i, 0, "SEQEND");
    out.push_back(p);
  }
  expect_group(g, i, 0, "ENDSEC");
  expect_group(g, i, 0, "EOF");
  EXPECT_EQ(i, g.size()) << "groups after EOF";
  return out;
}

}  // namespace arkn::test
