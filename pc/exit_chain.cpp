#include "pc/exit_chain.h"

namespace pc {

void ExitChain::Run(Machine& machine) {
    // Each procedure may have put the one before it back; run until none is left.
    while (procedure_) {
        const ExitProcedure procedure = procedure_;
        procedure_ = ExitProcedure{};
        procedure.procedure(machine, procedure.context);
    }
}

}  // namespace pc
