"""Every picture of the games. A module anywhere below takes part by listing its pictures in `PICTURES`."""

import importlib
import pkgutil


def jobs():
    modules = (importlib.import_module(found.name) for found in pkgutil.walk_packages(__path__, f"{__name__}."))
    return [picture.job() for module in modules for picture in getattr(module, "PICTURES", ())]
