// The page's module: the engine beside it, loaded as any program loads it.
import { RunProgram } from "./Program.js";

RunProgram();
