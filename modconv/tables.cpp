// modconv: the start state of the model tables.
#include "modconv/tables.hpp"

namespace modconv {

// The arrays have no initialisers of their own, so each is filled here, entry 0 and LINE's columns
// 80 and 81 included; ModelFile::read later rewrites just columns 1..79.
Model::Model() {
  LINE.fill(' ');
  MODNAME.fill(' ');
  PNAMES.fill(blank_field<kNameLen>());
  PVALS.fill(blank_field<kNumLen>());
  VARNAMES.fill(blank_field<kNameLen>());
  VINDEX.fill(0);
  HEAD.fill(0);
  BLO.fill(blank_field<kNumLen>());
  BUP.fill(blank_field<kNumLen>());
  ROWNAMES.fill(blank_field<kNameLen>());
  ROWTYPE.fill('N');
  RLO.fill(blank_field<kNumLen>());
  RUP.fill(blank_field<kNumLen>());
  COEF.fill(blank_field<kNumLen>());
  ROWOF.fill(0);
  NEXT.fill(0);
}

}  // namespace modconv
