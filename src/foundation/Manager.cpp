/*
 * Defines the virtual destructor, so managers can be deleted through this base.
 */
#include "foundation/Manager.h"

Manager::~Manager() = default;
