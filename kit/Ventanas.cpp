/*
 * Gives every caller one shared set of window openers, created on first use.
 */
#include "kit/Ventanas.h"

namespace tomeo {

VentanasCompartidas &ventanas()
{
    // A function-local static is initialised once, at the first call, so openers filled in at
    // start stay for later callers.
    static VentanasCompartidas v;
    return v;
}

} // namespace tomeo
