-- The baseline: every table and trigger of this database as the server writes them back.
-- Applied to an empty database it makes them; applied to one made before the schema had
-- versions, or left half made, it makes what is missing or made otherwise (a table, a column,
-- an index, a trigger) as written here. It drops no table, column or row of data, but for what
-- the statements before the structure name.

-- The structure.
CREATE TABLE `fiscalztr_crt` (
  `CRT` int(11) NOT NULL,
  `REGIME_TRIBUTARIO` varchar(120) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`CRT`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_ctrlprod` (
  `cRSS` int(11) NOT NULL,
  `Dias_Svem` int(11) DEFAULT NULL,
  `Dias_Ivem` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_fiscal` (
  `cRSS` int(11) NOT NULL,
  `cRT` int(11) DEFAULT NULL,
  `cTF` int(11) DEFAULT NULL,
  `UF_Orig` char(2) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `idFISCAL` int(11) DEFAULT NULL,
  `ATPROP` char(1) DEFAULT NULL,
  `NATPJ` int(11) DEFAULT NULL,
  `cMunFG` int(11) DEFAULT NULL,
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_fiscal_nfe` (
  `idFISCAL` int(11) NOT NULL,
  `IDmDF` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  `SERIE` int(11) DEFAULT NULL,
  `CNPJ_EMIT` varchar(18) DEFAULT NULL,
  `cUF` int(11) DEFAULT NULL,
  `LOCAL_NFe` varchar(255) DEFAULT NULL,
  `EMAIL_NFe` varchar(120) DEFAULT NULL,
  `verProc` varchar(40) DEFAULT NULL,
  `tpAmb` int(11) DEFAULT NULL,
  `procEmi` int(11) DEFAULT NULL,
  `F_DFENFe` int(11) DEFAULT NULL,
  PRIMARY KEY (`idFISCAL`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_fiscal_rn_tributos` (
  `ID_TRIB` int(11) NOT NULL AUTO_INCREMENT,
  `cRSS` int(11) DEFAULT NULL,
  `cTF` int(11) DEFAULT NULL,
  `pISS` decimal(9,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `pIRPJ_Serv` decimal(9,4) DEFAULT NULL,
  `pCSLL_Serv` decimal(9,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_TRIB`),
  KEY `ix_peluma_fiscal_rn_tributos_ctf` (`cTF`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_fiscal_sn` (
  `cRSS` int(11) NOT NULL,
  `TFA_SN` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_fiscal_sn_tributos` (
  `ID_TRIB` int(11) NOT NULL AUTO_INCREMENT,
  `cRSS` int(11) DEFAULT NULL,
  `TFA_SN` int(11) DEFAULT NULL,
  `cTF` int(11) DEFAULT NULL,
  `pICMS` decimal(9,4) DEFAULT NULL,
  `pIPI` decimal(9,4) DEFAULT NULL,
  `pISS` decimal(9,4) DEFAULT NULL,
  `pPIS` decimal(9,4) DEFAULT NULL,
  `pCOFINS` decimal(9,4) DEFAULT NULL,
  `pIRPJ` decimal(9,4) DEFAULT NULL,
  `pCSLL` decimal(9,4) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`ID_TRIB`),
  KEY `ix_peluma_fiscal_sn_tributos_ctf` (`cTF`,`SIT_REG`),
  KEY `ix_peluma_fiscal_sn_tributos_tfa` (`TFA_SN`,`SIT_REG`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_geral` (
  `cRSS` int(11) NOT NULL,
  `RME` varchar(20) DEFAULT NULL,
  `HV` char(1) DEFAULT NULL,
  `UTC` varchar(10) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_revzivezuva` (
  `cRSS` int(11) NOT NULL,
  `VGRID` varchar(40) DEFAULT NULL,
  `INFOSERVICE` char(1) DEFAULT NULL,
  `CTRLESERV_FILIAL` varchar(40) DEFAULT NULL,
  `DIR_FOTO_PRODUTO` varchar(255) DEFAULT NULL,
  `vHTecnica` decimal(19,4) DEFAULT NULL,
  `IDhtc` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_seguranca` (
  `cRSS` int(11) NOT NULL,
  `CTRL_PC` char(1) DEFAULT NULL,
  `CTRL_VS` char(1) DEFAULT NULL,
  `PRZ_VS` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE `peluma_vizor` (
  `cRSS` int(11) NOT NULL,
  `DIAS_RMR` int(11) DEFAULT NULL,
  `DIAS_RME` int(11) DEFAULT NULL,
  `DIAS_PRNF` int(11) DEFAULT NULL,
  `DIAS_NF` int(11) DEFAULT NULL,
  `DIAS_RMX` int(11) DEFAULT NULL,
  `DIAS_EMB` int(11) DEFAULT NULL,
  `SIT_REG` char(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (`cRSS`)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;
