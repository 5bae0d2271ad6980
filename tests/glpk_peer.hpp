// GLPK as the peer that judges a linear program: the LP solved by GLPK's
// simplex method and, when asked, the integer program by its branch and
// cut, each outcome named as the tabsolve tests name a run's.
#pragma once

#include <glpk.h>

#include "tests/tabsolve/tabsolve_run.hpp"

namespace lps_test {

// What GLPK found: the LP's outcome and optimum, and the integer program's
// (kOther and 0 where it was not asked for).
struct GlpkPeer {
  tabsolve_test::Outcome lp = tabsolve_test::Outcome::kOther;
  double lp_obj = 0.0;
  tabsolve_test::Outcome mip = tabsolve_test::Outcome::kOther;
  double mip_obj = 0.0;
};

// Solves `P` as it stands, its columns' kinds included; with `integer` also
// the integer program (with GLPK's presolver, which needs no optimal basis
// first). `P` keeps GLPK's solutions.
inline GlpkPeer solve_with_glpk(glp_prob* P, bool integer) {
  using tabsolve_test::Outcome;
  GlpkPeer g;
  glp_smcp sm;
  glp_init_smcp(&sm);
  sm.msg_lev = GLP_MSG_OFF;
  glp_simplex(P, &sm);
  switch (glp_get_status(P)) {
    case GLP_OPT: g.lp = Outcome::kOptimal; break;
    case GLP_NOFEAS: g.lp = Outcome::kInfeasible; break;
    case GLP_UNBND: g.lp = Outcome::kUnbounded; break;
    default: break;
  }
  g.lp_obj = glp_get_obj_val(P);
  if (integer) {
    glp_iocp io;
    glp_init_iocp(&io);
    io.msg_lev = GLP_MSG_OFF;
    io.presolve = GLP_ON;
    glp_intopt(P, &io);
    switch (glp_mip_status(P)) {
      case GLP_OPT: g.mip = Outcome::kIntegerFound; break;
      case GLP_NOFEAS: g.mip = Outcome::kNoInteger; break;
      default: break;
    }
    g.mip_obj = glp_mip_obj_val(P);
  }
  return g;
}

}  // namespace lps_test
