#pragma once

#include <vector>

// One of the system's typical queries, as the system writes it (Jet) and as
// one would write it for the engine directly, with the same rows.
struct BenchQuery {
  const char* name;
  const char* jet;
  const char* native;
};

const std::vector<BenchQuery>& BenchQueries();
