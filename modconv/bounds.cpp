// modconv: the bounds step and the binary marking.
#include "modconv/bounds.hpp"

#include "modconv/messages.hpp"
#include "modconv/names.hpp"
#include "modconv/scanner.hpp"
#include "modconv/texts.hpp"

namespace modconv {

// Clears both limits of every variable to blank, which write_bounds takes as no bound, then fills
// them line by line. J is a position in the sorted names, so limits sit in that order until
// convert calls PERMUTE.
void bounds_step(Model& m, console::Console& con, ModelFile& unit) {
  m.HASBOUNDS = true;
  for (int J = 1; J <= m.NVAR; ++J) {
    m.BLO[J] = blank_field<kNumLen>();
    m.BUP[J] = blank_field<kNumLen>();
  }
  for (;;) {
    READLINE(m, unit);
    if (m.LINE[m.IPOS] == '$') return;
    Name VNAME;
    GETNAME(m, con, VNAME);
    std::int32_t J = 0;
    FINDSORTED(VNAME, m.VARNAMES.data(), m.NVAR, J, &con);
    if (J == 0) {
      std::int32_t row = 0;
      // An unknown name ends the run either way; the row lookup only decides whether the name
      // error is shown first.
      FINDLINEAR(VNAME, m.ROWNAMES.data(), m.NROW, row, &con);
      if (row != 0) say(con, {text(Text::kNameError), text_of(VNAME)});
      console::stop();
    }
    if (m.VINDEX[J] < 0) {
      // A variable of a binary section keeps no bound: the line is ignored.
      say(con, {text(Text::kBinaryError), text_of(VNAME)});
      continue;
    }
    SKIPSEP(m);
    if (col(m, m.IPOS) != '=') say_and_stop(con, {text(Text::kNoEquals), text_of(VNAME)});
    m.IPOS += 1;
    const char type = col(m, m.IPOS);
    switch (type) {
      case 'L':
      case 'G':
      case 'E': {
        m.IPOS += 1;  // the character after the letter is passed unchecked
        SKIPSEP(m);
        const bool NEG = col(m, m.IPOS) == '-';
        if (NEG) SKIPSEP(m);
        NumText VALUE;
        GETNUM(m, con, NEG, VALUE);
        // L sets the upper limit, G the lower and E both: "=E= 4" stores the same text twice,
        // which write_bounds turns into an FX record.
        if (type != 'G') m.BUP[J] = VALUE;
        if (type != 'L') m.BLO[J] = VALUE;
        break;
      }
      case 'N':
      case 'F': m.BUP[J][0] = 'F'; break;
      case 'B': m.BUP[J][0] = 'B'; break;
      default: {
        const char shown[3] = {col(m, m.IPOS - 1), type, col(m, m.IPOS + 1)};
        say_and_stop(con, {text(Text::kWrongBound), text_of(VNAME), "  ", std::string_view(shown, 3)});
      }
    }
  }
}

// Must run after bounds_step, which recognises binary variables by their negative VINDEX, and
// before PERMUTE. Setting HASBOUNDS makes write_mps emit BOUNDS even without a bounds section.
void binary_marking(Model& m) {
  m.HASBOUNDS = true;
  for (int J = 1; J <= m.NVAR; ++J) {
    if (m.VINDEX[J] < 0) {
      m.VINDEX[J] = -m.VINDEX[J];
      m.BUP[J][0] = 'B';
    }
  }
}

}  // namespace modconv
