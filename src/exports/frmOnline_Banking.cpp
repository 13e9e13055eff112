#include "exports/frmOnline_Banking.h"

frmOnline_Banking::frmOnline_Banking() : Form("frmOnline_Banking") {}
