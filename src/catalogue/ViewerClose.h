#pragma once

// Closing the report viewer closes the temporary-database connection when it
// is open; when it was never opened or is closed already, nothing happens.
void CloseTempDatabaseOnViewerClose();
